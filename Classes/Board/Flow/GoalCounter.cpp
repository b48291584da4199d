/*
 * Keeps the count of bubbles to clear and tells the delegate of changes.
 */
#include "Board/Flow/GoalCounter.h"

#include <utility>

#include "Board/Board.h"

void GoalCounter::addToClearBubbleNumber() {
    ++toClearBubbleNumber_;
    board_.delegate.doGameLayerAction(GameLayerAction::GoalRaised);
}

void GoalCounter::lessToClearBubbleNumber(Bubble& bubble) {
    if (std::exchange(bubble.isDealClearNumber, true)) return;
    // At zero the count stays put, but the report still goes out.
    toClearBubbleNumber_ = std::max(0, toClearBubbleNumber_ - 1);
    board_.delegate.doGameLayerAction(GameLayerAction::GoalLowered);
}
