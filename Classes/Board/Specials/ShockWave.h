#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// The wobble that spreads from a landing or a blast, in three rings.
class ShockWave : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// `origin` is on the page.
    void shockIt(int index, int ring, engine::Point origin);
    /// Starts a wave at every neighbour of a set.
    void shockClearBubbleAround(const BubbleSet& cleared, int ring);
    /// Ends a bubble's wobble, and puts it back on its cell.
    void doShockActionCallBack(Bubble& bubble);

private:
    void shock(Bubble& bubble, int ring, engine::Point origin);
};
