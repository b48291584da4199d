#pragma once

#include <vector>

#include "Board/Bubble/Bubble.h"
#include "Board/Rules/BoardView.h"

/// Which bubble is in which cell. It knows nothing of the screen: a bubble that bursts or drops leaves the grid at once
/// and the page later. add() and remove() keep the tables of rings, clouds and black holes in step.
class BubbleGrid final : public rules::Grid {
public:
    using Table = engine::Map<int, Bubble>;

    Bubble* at(int index) const override {
        return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[index] : nullptr;
    }
    int getIndexOfLastBubble() const override { return empty() ? 0 : static_cast<int>(cells_.size()) - 1; }
    std::vector<BubbleModel*> getModels() const override;
    bool empty() const { return cells_.empty(); }
    bool holds(const Bubble& bubble) const { return at(bubble.index) == &bubble; }

    /// Sets the bubble's index. It leaves its former cell, and whatever was in this one leaves the grid.
    void add(Bubble& bubble, int index);
    /// Does nothing for a bubble that is not on the grid.
    void remove(Bubble& bubble);

    const Table& getBubbles() const { return bubbles_; }
    const Table& getAroundBubbleDic() const { return aroundBubbleDic_; }
    const Table& getCloudBubbles() const { return cloudBubbles_; }
    const Table& getBlackHoleDic() const { return blackHoleDic_; }

    /// In the order of rules::setNear.
    engine::Vector<Bubble> neighboursOf(int index) const;
    /// Those of them that are of one of these kinds and can be set off.
    template <class... Kinds>
    engine::Vector<Bubble> boundNeighboursOf(int index, Kinds... kinds) const {
        engine::Vector<Bubble> found = neighboursOf(index);
        std::erase_if(found,
                      [&](Bubble* bubble) { return !bubble->is(kinds...) || !bubble->checkWhetherBoundBubble(); });
        return found;
    }
    /// The first of those, or null.
    Bubble* firstBoundNeighbourOf(int index, BubbleColor kind) const {
        const engine::Vector<Bubble> found = boundNeighboursOf(index, kind);
        return found.empty() ? nullptr : found.front().get();
    }
    /// The bubbles of this many lines, counted up from that of the lowest bubble, by falling index.
    engine::Vector<Bubble> lowestLines(int lineCount) const;

private:
    Table* sideTableFor(const Bubble& bubble);

    Table bubbles_;
    /// The same by index, ending with the lowest bubble.
    std::vector<Bubble*> cells_;
    Table aroundBubbleDic_;
    Table cloudBubbles_;
    Table blackHoleDic_;
};
