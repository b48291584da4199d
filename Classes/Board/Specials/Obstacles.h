#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Wood, which landings wear down, and thorns, which pop a shot.
class Obstacles : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// The bound wood next to a cell.
    engine::Vector<Bubble> checkWoodBubbles(int index) const;
    void breakWood(Bubble& wood);
    /// Takes away the broken wood around a cell, which the blast that was to clear it has left behind.
    void removeBrokenWood(int index);
    bool checkWhetherHaveThornBubble(int index) const;

private:
    void doWoodExplodeParticleAction(const Bubble& wood, bool isBroken);
};
