#include "Board/Rules/Prediction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Board/Rules/Flight.h"
#include "Board/Rules/LandingCell.h"

namespace rules {
namespace {

constexpr int kMirroredDotLimit = 3;

struct Candidate {
    int cell;
    Vec2 centreOnScreen;
    /// Null for a place in the top row.
    const BubbleModel* bubble;
};

/// The bubbles on screen near either leg of the aim, from the bottom up, and then the top row when it is in view.
std::vector<Candidate> findCandidates(const BoardView& view, float angle) {
    const BoardMetrics& metrics = view.metrics;
    const FlightLine aim(metrics.pivot, angle);
    const float wall = aim.flightSlope > 0 ? metrics.rightWall : metrics.leftWall;
    const FlightLine mirrored({wall, metrics.pivot.y + aim.flightSlope * (wall - metrics.pivot.x)}, -angle);
    const auto isNearAim = [&](Vec2 centre) {
        return std::min(std::abs(aim.distanceTo(centre)), std::abs(mirrored.distanceTo(centre))) <=
               metrics.snapDistance;
    };

    const int firstLine = view.grid.getLineIndexOfBottomBubble() - metrics.visibleRows();
    std::vector<Candidate> candidates;
    std::vector<Candidate> topCells;
    for (int cell = std::max(view.grid.getIndexOfLastBubble(), kLongRowEnd);
         cell >= 0 && getLineNumberWithIndex(cell) >= firstLine; --cell) {
        const Vec2 centre = view.centreOnScreen(cell);
        if (centre.y >= metrics.windowHeight) break;
        if (const BubbleModel* bubble = view.grid.at(cell); bubble && isNearAim(centre)) {
            candidates.push_back({cell, centre, bubble});
        } else if (firstLine <= 0 && cell <= kLongRowEnd) {
            topCells.push_back({cell, centre, nullptr});
        }
    }
    candidates.insert(candidates.end(), topCells.begin(), topCells.end());
    return candidates;
}

/// The landing when the probe, a dot on `line`, touches a candidate.
std::optional<Prediction> calculatorPointWithBubble(const BoardView& view, const FlightLine& line,
                                                    const std::vector<Candidate>& candidates) {
    const BoardMetrics& metrics = view.metrics;
    for (const auto& [cell, centre, bubble] : candidates) {
        if (std::abs(line.distanceTo(centre)) > metrics.collisionDistance) continue;
        if (distance(line.through, centre) >= metrics.snapDistance) continue;
        if (!bubble) return Prediction{cell, cell};
        const float contact = line.contactAngle(centre, metrics.collisionDistance);
        return Prediction{dealWithTouchIndex(view.grid, line.flightSlope, cell, contact, true), cell,
                          bubble->bubbleColor};
    }
    return std::nullopt;
}

/// The sectors can name a cell on the far side of the board, or one that the shot passes too widely. Such a cell is
/// no prediction: the shot would fly through everything in front of it.
bool isReached(const BoardView& view, float angle, int cell) {
    if (cell < 0) return false;
    Flight flight{view.toPage(view.metrics.pivot), angle, cell};
    BubbleModel shot;
    for (;;) {
        if (const auto landing = stepFlight(flight, shot, view, kFrameTime, {})) return *landing == cell;
    }
}

} // namespace

Sight sightOf(const BoardView& view, float angle) {
    const BoardMetrics& metrics = view.metrics;
    Sight sight;
    for (int cell = 0; cell <= view.grid.getIndexOfLastBubble(); ++cell) {
        sight.bubbles.push_back(view.grid.at(cell));
    }
    // The first dot meets what lies within the snap distance of it.
    const auto firstDot = static_cast<float>(metrics.firstProbe * metrics.dotSpacing * std::cos(radians(angle)));
    sight.lowest = view.toPage({0, metrics.pivot.y + firstDot - metrics.snapDistance}).y;
    return sight;
}

Prediction checkWhetherPointTouchBubble(const BoardView& view, float angle, bool isLongLine) {
    const BoardMetrics& metrics = view.metrics;
    const std::vector<Candidate> candidates = findCandidates(view, angle);
    const auto sine = static_cast<float>(std::sin(radians(angle)));
    const auto cosine = static_cast<float>(std::cos(radians(angle)));
    if (cosine <= 0) return {};
    const float lowestBubble = view.centreOnScreen(view.grid.getIndexOfLastBubble()).y;

    int straightSteps = 0;
    int mirroredDots = 0;
    for (int dot = metrics.firstProbe; dot < metrics.dotCount; ++dot) {
        const auto length = static_cast<float>(dot * metrics.dotSpacing);
        Vec2 probe{metrics.pivot.x + length * sine, metrics.pivot.y + length * cosine};
        if (isLongLine && probe.y < lowestBubble - 2 * metrics.diameter) continue;

        const bool isMirrored = metrics.isAtWall(probe.x);
        if (isMirrored) probe.x = metrics.mirrorAtWall(probe.x);
        const bool isTooFar =
            isMirrored ? ++mirroredDots > kMirroredDotLimit : ++straightSteps > metrics.straightStepLimit;
        const Prediction blind{.stopHeight = probe.y + (metrics.collisionDistance - metrics.diameter) * cosine};
        if (isTooFar && !isLongLine) return blind;

        if (auto met = calculatorPointWithBubble(view, FlightLine(probe, isMirrored ? -angle : angle), candidates)) {
            if (!isReached(view, angle, met->guideBubbleIndex)) return blind;
            met->stopHeight = view.centreOnScreen(met->guideBubbleIndex).y;
            return *met;
        }
        if (probe.y >= view.centreOnScreen(0).y) return blind;
    }
    return {};
}

} // namespace rules
