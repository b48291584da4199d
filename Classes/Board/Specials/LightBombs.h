#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// A light bomb, like the lightning shot, sweeps its row. The sweep closes the landing when it is over.
class LightBombs : public BoardComponent {
public:
    /// Seconds from going off to the sweep, and for which the sweep is seen.
    static constexpr float kSweepDelay = 0.07f;
    static constexpr float kLineTime = 0.5f;

    using BoardComponent::BoardComponent;

    static void createLightArmature(Bubble& lightBomb);

    /// The cell of the first bound light bomb next to a cell, or none.
    int checkWhetherHaveLightBubble(int index) const;
    /// Sets off the light bomb in a cell, if it is still there.
    void doLightBombAction(int index);
    /// Once for each light bomb.
    void doLightBombNoIndex(Bubble& lightBomb);
    /// Starts the sweep of a light bomb or lightning shot that has gone off.
    void doLightAction(Bubble& bubble);

private:
    /// The picture of the sweep across the screen.
    void doLightBombLineAction(const Bubble& bubble);
    engine::Vector<Bubble> rowOf(int index) const;
    /// Holds the rings of a row still, or lets them turn again.
    void doLightLineAroundAction(int index, bool isPinned);
    void doActionAfterLightBomb(Bubble& bubble);
    /// What the sweep of this bubble takes.
    BubbleSet checkLightBubble(const Bubble& sweeping);
};
