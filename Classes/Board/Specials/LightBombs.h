#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A light bomb, like the lightning shot, sweeps its row. The sweep closes the landing when it is over.
class LightBombs : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createLightArmature(Bubble& lightBomb);

    /// The first bound light bomb next to a cell, or null.
    Bubble* checkWhetherHaveLightBubble(int index) const;
    /// Once for each light bomb.
    void doLightBombNoIndex(Bubble& lightBomb);
    /// Starts the sweep of a light bomb or lightning shot that has gone off.
    void doLightAction(Bubble& bubble);
};
