#pragma once

#include "Board/BoardComponent.h"

/// Counts the bubbles still to clear, and reports every change.
class GoalCounter : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    int getToClearBubbleNumber() const { return toClearBubbleNumber_; }
    void addToClearBubbleNumber();
    /// Takes a bubble off, once: further calls for it do nothing.
    void lessToClearBubbleNumber(Bubble& bubble);

private:
    int toClearBubbleNumber_ = 0;
};
