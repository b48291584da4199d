/*
 * Copies what is visible of a board and traces shots across the copy. The constructor finds the
 * highest line in view, stores the bubbles from there on with their hidden colours removed, and
 * orders their centres for both directions of flight. follow() takes a shot from wall to wall, and
 * followLeg() checks each leg against those centres until a bubble stops it.
 */
#include "tools/bot/Sight.h"

#include <algorithm>
#include <cmath>

#include "Board/Rules/LandingCell.h"

using namespace rules;

namespace bot {
namespace {

// Two bounces make three legs. A shot that reaches a wall a third time ends with bounces at 3 and
// no cell.
constexpr int kBouncesFollowed = 2;

BubbleModel asSeen(BubbleModel bubble) {
    if (bubble.has(BubbleProps::Fog)) bubble.bubbleColor = BubbleColor::Undrawn;
    bubble.giftToColor = BubbleColor::None;
    return bubble;
}

} // namespace

Sight::Sight(const BoardView& view) : metrics_(view.metrics), pageY_(view.pageY) {
    // The score title covers what is more than a row above the place of an unlifted top row.
    const float highest = view.centreOnPage(0).y + metrics_.diameter;
    int line = 1;
    while (view.centreOnScreen(getFirstIndexOfLine(line)).y > highest) ++line;
    firstCell_ = getFirstIndexOfLine(line);

    for (int cell = firstCell_; cell <= view.grid.getIndexOfLastBubble(); ++cell) {
        const BubbleModel* bubble = view.grid.at(cell);
        places_.push_back(bubble ? static_cast<int>(seen_.size()) : -1);
        if (!bubble) continue;
        seen_.push_back(asSeen(*bubble));
        leftwards_.push_back({cell, view.centreOnPage(cell)});
    }
    // Both lists run from the lowest row up. Reversing the rising index also gives right to left
    // within a row, while the stable sort by height keeps left to right. followLeg() takes the
    // first hit, so it depends on this order.
    rightwards_ = leftwards_;
    std::ranges::reverse(leftwards_);
    std::ranges::stable_sort(rightwards_, {}, [](const Obstacle& obstacle) { return obstacle.centre.y; });
}

BubbleModel* Sight::at(int index) const {
    const int offset = index - firstCell_;
    if (offset < 0 || offset >= std::ssize(places_) || places_[offset] < 0) return nullptr;
    return &seen_[places_[offset]];
}

std::vector<BubbleModel*> Sight::getModels() const {
    std::vector<BubbleModel*> models;
    for (BubbleModel& bubble : seen_) models.push_back(&bubble);
    return models;
}

Path Sight::follow(float angle, bool isFire) const {
    const float ceiling = calculateBubblePosition(firstCell_, metrics_).y;
    Vec2 from{metrics_.pivot.x, metrics_.pivot.y - pageY_};
    Path path;
    for (; path.bounces <= kBouncesFollowed; ++path.bounces, angle = -angle) {
        const FlightLine line(from, angle);
        if (followLeg(line, isFire, path)) return path;

        // Where the leg would reach the height of the highest line in view. Between the walls, the
        // shot lands there only if that line is the top row; otherwise it leaves the screen and
        // the path keeps no cell.
        const float crossing = from.x + (ceiling - from.y) / line.flightSlope;
        if (!metrics_.isAtWall(crossing)) {
            if (firstCell_ == 0) path.cell = topCellNearest(crossing);
            return path;
        }
        const float wall = angle > 0 ? metrics_.rightWall : metrics_.leftWall;
        from = {wall, from.y + line.flightSlope * (wall - from.x)};
    }
    return path;
}

bool Sight::followLeg(const FlightLine& line, bool isFire, Path& path) const {
    // The test below measures the vertical gap to the line, which is hypot(slope, 1) times the
    // perpendicular one. At a slope of 1, reach is about 1.41 collision distances.
    const float reach = metrics_.collisionDistance * std::hypot(line.flightSlope, 1.0f);
    for (const auto& [cell, centre] : line.flightSlope < 0 ? leftwards_ : rightwards_) {
        if (std::abs(line.flightSlope * (centre.x - line.through.x) + line.through.y - centre.y) >= reach) continue;
        const BubbleModel& bubble = *at(cell);
        // A chain stops even a Fire shot. Without one, Hollow bubbles let any shot through, and
        // the leg goes on to the next obstacle.
        if (!bubble.hasChain() && (isFire || bubble.is(BubbleColor::Hollow))) {
            path.passed.push_back(cell);
            continue;
        }
        const float contact = line.contactAngle(centre, metrics_.collisionDistance);
        path.cell = dealWithTouchIndex(*this, line.flightSlope, cell, contact, true);
        return true;
    }
    return false;
}

int Sight::topCellNearest(float x) const {
    // The offset from the first cell in bubble widths: 2.6 rounds to 3. The clamp keeps a crossing
    // close to a wall within the row.
    const float bubbles = (x - calculateBubblePosition(0, metrics_).x) / metrics_.diameter;
    return std::clamp(static_cast<int>(std::lround(bubbles)), kLongRowStart, kLongRowEnd);
}

} // namespace bot
