#include "Board/Rules/Flight.h"

#include <cmath>
#include <tuple>

#include "Board/Rules/LandingCell.h"

namespace rules {
namespace {

constexpr float kSlowFrame = 0.033333335f;
constexpr int kMaxBouncesSearched = 9;

/// Returns the number of bounces.
int rebound(Flight& flight, const BoardMetrics& metrics) {
    float& x = flight.position.x;
    if (!metrics.isAtWall(x)) return 0;
    // A point exactly on the wall mirrors onto itself, so it counts as one bounce.
    int bounces = 0;
    do {
        x = metrics.mirrorAtWall(x);
        flight.direction = -flight.direction;
        ++bounces;
    } while (x < metrics.leftWall || x > metrics.rightWall);
    return bounces;
}

/// One frame's look for the first bubble on the line of a shot that has no predicted cell.
class PathSearch {
public:
    PathSearch(BubbleModel& shot, const BoardView& view, Vec2 lastPosition, const FlightLine& line,
               const KnockOff& knockOff)
        : shot_(shot),
          view_(view),
          metrics_(view.metrics),
          lastPosition_(lastPosition),
          line_(line),
          knockOff_(knockOff) {}

    /// Goes from the bottom up, and along each row the way the shot does. Returns the cell that a fire shot stops in.
    std::optional<int> run() {
        if (line_.flightSlope < 0) {
            for (int cell = view_.grid.getIndexOfLastBubble(); cell >= 0 && examine(cell) == Outcome::GoOn;) --cell;
            return fireLanding_;
        }
        for (int pair = view_.grid.getLineNumberOfBottom(); pair >= 0; --pair) {
            Outcome outcome = Outcome::GoOn;
            for (int step = 0; step < kPairCells && outcome == Outcome::GoOn; ++step) {
                outcome = examine(pair * kPairCells + (kShortRowStart + step) % kPairCells);
            }
            if (outcome == Outcome::Done) break;
        }
        return fireLanding_;
    }

private:
    enum class Outcome { GoOn, KnockedOff, Done };

    bool isFire() const { return shot_.has(BubbleProps::Fire); }

    Outcome examine(int cell) {
        const BubbleModel* bubble = view_.grid.at(cell);
        if (!bubble) return isFire() ? examineEmptyCell(cell) : Outcome::GoOn;

        const Vec2 centre = view_.centreOnPage(cell);
        const bool isHollow = bubble->is(BubbleColor::Hollow);
        if ((isFire() || isHollow) && isPassing(centre)) return bubble->hasChain() ? Outcome::GoOn : knockOff(cell);
        if (std::abs(line_.distanceTo(centre)) > metrics_.collisionDistance) return Outcome::GoOn;

        if (isFire() && view_.toScreen(centre).y <= metrics_.windowHeight - metrics_.fireBurnMargin) {
            if (!bubble->hasChain()) return knockOff(cell);
            shot_.toBeTouchIndex = cell;
            return Outcome::Done;
        }
        if (isHollow) return knockOff(cell);

        const float angle = line_.contactAngle(centre, metrics_.collisionDistance);
        shot_.toBeTouchIndex =
            dealWithTouchIndex(view_.grid, line_.flightSlope, cell, angle, shot_.toBeTouchIndex >= 0);
        shot_.magicalTouchIndex = cell;
        return Outcome::Done;
    }

    Outcome examineEmptyCell(int cell) {
        const float height = view_.toScreen(line_.through).y;
        if (height < metrics_.windowHeight - metrics_.fireLandMargin || height > metrics_.windowHeight) {
            return Outcome::GoOn;
        }
        if (distance(view_.centreOnPage(cell), line_.through) > metrics_.collisionDistance) return Outcome::GoOn;
        fireLanding_ = cell;
        return Outcome::Done;
    }

    /// Whether this frame's move went past the centre, near enough to touch.
    bool isPassing(Vec2 centre) const {
        if (centre.y <= lastPosition_.y || centre.y >= line_.through.y) return false;
        const double bearing = std::atan((centre.y - lastPosition_.y) / (centre.x - lastPosition_.x));
        const double offset = std::sin(radians(line_.heading) - bearing) * distance(centre, lastPosition_);
        return std::abs(offset) <= metrics_.collisionDistance;
    }

    Outcome knockOff(int cell) {
        knockOff_(cell);
        shot_.isPassedThrough = true;
        return Outcome::KnockedOff;
    }

    BubbleModel& shot_;
    const BoardView& view_;
    const BoardMetrics& metrics_;
    Vec2 lastPosition_;
    const FlightLine& line_;
    const KnockOff& knockOff_;
    std::optional<int> fireLanding_;
};

/// The cell of the top row that a shot at the ceiling enters.
int findTop(const FlightLine& line, const BoardView& view) {
    const BoardMetrics& metrics = view.metrics;
    for (int cell = kLongRowEnd; cell >= 0; --cell) {
        const Vec2 centre = view.centreOnPage(cell);
        if (std::abs(line.distanceTo(centre)) < metrics.collisionDistance &&
            distance(centre, line.through) < metrics.snapDistance) {
            return cell;
        }
    }

    // A fast shot can jump past every cell; it goes back to where it crossed the row.
    const float crossing = line.through.x + (view.centreOnPage(0).y - line.through.y) / line.flightSlope;
    const auto rank = [&](int cell) {
        const float gap = std::abs(view.centreOnPage(cell).x - crossing);
        return std::tuple(view.grid.at(cell) || gap > metrics.snapDistance, gap);
    };
    int best = 0;
    for (int cell = 1; cell <= kLongRowEnd; ++cell) {
        if (rank(cell) < rank(best)) best = cell;
    }
    return best;
}

/// Whether a bubble that the guide line did not see lies in the way, ahead of the shot and not beyond its cell: one
/// that has come since, or one lower than the line looks.
bool meetsUnseen(const Flight& flight, const FlightLine& line, const BoardView& view) {
    const Sight& sight = *flight.sight;
    const float reach = view.metrics.collisionDistance;
    const float cellHeight = view.centreOnPage(flight.guideBubbleIndex).y;
    for (const BubbleModel* bubble : view.grid.getModels()) {
        const int cell = bubble->index;
        const Vec2 centre = view.centreOnPage(cell);
        if (centre.y > cellHeight || centre.y < flight.position.y - reach) continue;
        const bool isSeen =
            cell < std::ssize(sight.bubbles) && sight.bubbles[cell] == bubble && centre.y >= sight.lowest;
        if (!isSeen && std::abs(line.distanceTo(centre)) <= reach) return true;
    }
    return false;
}

/// Whether the shot is near enough to its target cell to take it.
bool findPosition(const Flight& flight, const BubbleModel& shot, const BoardView& view) {
    return shot.toBeTouchIndex >= 0 &&
           distance(flight.position, view.centreOnPage(shot.toBeTouchIndex)) <= view.metrics.snapDistance;
}

} // namespace

std::optional<int> stepFlight(Flight& flight, BubbleModel& shot, const BoardView& view, float dt,
                              const KnockOff& knockOff) {
    const BoardMetrics& metrics = view.metrics;
    const Vec2 lastPosition = flight.position;
    const double length = static_cast<double>(metrics.flightSpeed) * (dt >= kSlowFrame ? kFrameTime : dt);
    const Vec2 nextPosition{static_cast<float>(lastPosition.x + std::sin(radians(flight.direction)) * length),
                            static_cast<float>(lastPosition.y + std::cos(radians(flight.direction)) * length)};
    shot.isHitLeftWall |= nextPosition.x <= metrics.leftWall;
    shot.isHitRightWall |= nextPosition.x >= metrics.rightWall;
    flight.position = nextPosition;

    const int bounces = rebound(flight, metrics);
    const FlightLine line(flight.position, flight.direction);
    if (flight.guideBubbleIndex != kNoCell && flight.sight && meetsUnseen(flight, line, view)) {
        flight.guideBubbleIndex = kNoCell;
        shot.toBeTouchIndex = kNoCell;
    }
    if (flight.guideBubbleIndex != kNoCell) {
        shot.toBeTouchIndex = flight.guideBubbleIndex;
    } else if (bounces <= kMaxBouncesSearched) {
        if (const auto cell = PathSearch(shot, view, lastPosition, line, knockOff).run()) return cell;
    }

    if (findPosition(flight, shot, view)) return shot.toBeTouchIndex;
    if (flight.position.y < metrics.windowHeight - metrics.ceilingMargin) return std::nullopt;
    shot.magicalTouchIndex = kNoCell;
    return findTop(line, view);
}

} // namespace rules
