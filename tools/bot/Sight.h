#pragma once

#include <vector>

#include "Board/Rules/BoardView.h"

namespace bot {

/// Where a shot is expected to go.
struct Path {
    /// None when the shot leaves the screen, or bounces too often to follow.
    int cell = rules::kNoCell;
    int bounces = 0;
    /// The bubbles that it knocks off on its way.
    std::vector<int> passed;
};

/// What a player can know of a board: the bubbles on the screen, without the colours that fog and gifts hide.
class Sight final : public rules::Grid {
public:
    explicit Sight(const rules::BoardView& view);

    BubbleModel* at(int index) const override;
    int getIndexOfLastBubble() const override { return seen_.empty() ? 0 : seen_.back().index; }
    std::vector<BubbleModel*> getModels() const override;

    /// The first cell of the highest line in view. What is in that line has to be taken as hanging.
    int getFirstCell() const { return firstCell_; }
    /// By rising index.
    const std::vector<BubbleModel>& getBubbles() const { return seen_; }

    /// Follows an aim by eye, which now and then is a cell off. `angle` is in degrees from straight up, clockwise.
    Path follow(float angle, bool isFire) const;

private:
    struct Obstacle {
        int cell;
        rules::Vec2 centre;
    };

    /// True when something on this line stops the shot.
    bool followLeg(const rules::FlightLine& line, bool isFire, Path& path) const;
    int topCellNearest(float x) const;

    rules::BoardMetrics metrics_;
    float pageY_;
    int firstCell_ = 0;
    mutable std::vector<BubbleModel> seen_;
    /// The place in seen_ of each cell from the first in view, or -1.
    std::vector<int> places_;
    /// In the order in which a shot that moves left, or right, meets them.
    std::vector<Obstacle> leftwards_;
    std::vector<Obstacle> rightwards_;
};

} // namespace bot
