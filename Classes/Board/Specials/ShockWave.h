#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The wobble that spreads from a landing or a blast, in three rings.
class ShockWave : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// `origin` is on the page.
    void shockIt(int index, int ring, engine::Point origin);
    /// Ends a bubble's wobble, and puts it back on its cell.
    void doShockActionCallBack(Bubble& bubble);
};
