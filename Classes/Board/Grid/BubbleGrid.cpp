/*
 * Keeps raw pointers in cells_ for lookup by index, while the maps hold the references that keep
 * the bubbles alive, so remove() clears both together. add() sends the mover and the occupant
 * through remove() first. The array never ends in an empty cell, so its size gives the last
 * bubble.
 */
#include "Board/Grid/BubbleGrid.h"

using engine::RefPtr;
using engine::Vector;

std::vector<BubbleModel*> BubbleGrid::getModels() const {
    std::vector<BubbleModel*> models;
    models.reserve(bubbles_.size());
    for (const auto& [index, bubble] : bubbles_) models.push_back(bubble.get());
    return models;
}

void BubbleGrid::add(Bubble& bubble, int index) {
    if (index < 0 || at(index) == &bubble) return;
    // The tables may hold the last reference, and remove() would then destroy the bubble before it
    // is stored again.
    const RefPtr<Bubble> kept = &bubble;
    remove(bubble);
    if (Bubble* occupant = at(index)) remove(*occupant);

    // remove() finds the old cell by the old index, so the new one is set only after it.
    bubble.index = index;
    if (index >= static_cast<int>(cells_.size())) cells_.resize(index + 1);
    cells_[index] = &bubble;
    bubbles_.set(index, kept);
    if (Table* table = sideTableFor(bubble)) table->set(index, kept);
}

void BubbleGrid::remove(Bubble& bubble) {
    if (!holds(bubble)) return;
    const int index = bubble.index;
    // Empty cells at the end are cut off: with bubbles at 3 and 7, removing 7 leaves a size of 4.
    cells_[index] = nullptr;
    while (!cells_.empty() && !cells_.back()) cells_.pop_back();
    // Its kind may have changed since it was added.
    for (Table* table : {&aroundBubbleDic_, &cloudBubbles_, &blackHoleDic_, &bubbles_}) table->erase(index);
}

Vector<Bubble> BubbleGrid::neighboursOf(int index) const {
    Vector<Bubble> neighbours;
    if (index < 0) return neighbours;
    for (const int cell : rules::setNear(index)) {
        if (Bubble* bubble = at(cell)) neighbours.push_back(bubble);
    }
    return neighbours;
}

Vector<Bubble> BubbleGrid::lowestLines(int lineCount) const {
    const int firstIndex = rules::getFirstIndexOfLine(std::max(1, getLineIndexOfBottomBubble() - lineCount + 1));
    Vector<Bubble> bubbles;
    for (int cell = getIndexOfLastBubble(); cell >= firstIndex; --cell) {
        if (Bubble* bubble = at(cell)) bubbles.push_back(bubble);
    }
    return bubbles;
}

BubbleGrid::Table* BubbleGrid::sideTableFor(const Bubble& bubble) {
    if (isRing(bubble.bubbleColor)) return &aroundBubbleDic_;
    if (bubble.is(BubbleColor::Cloud)) return &cloudBubbles_;
    return bubble.is(BubbleColor::BlackHole) ? &blackHoleDic_ : nullptr;
}
