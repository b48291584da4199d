#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// After every shot a ring turns the six bubbles around its centre by one place.
class Rings : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// A shot has been released: the rings are due to turn when it has landed.
    void armTurn();
    void cancelTurn() { isAroundNow_ = false; }
    void doAroundBubbleAction();

    /// While a turn is due or running.
    bool getIsAroundNow() const { return isAroundNow_; }

private:
    bool isAroundNow_ = false;
};
