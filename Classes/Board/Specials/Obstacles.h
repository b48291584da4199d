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
    bool checkWhetherHaveThornBubble(int index) const;
};
