/*
 * Splits the board after a clear into bubbles that still hang and bubbles that fall. It picks an
 * anchor line, takes everything above it as hanging, and walks from the bubbles on that line
 * through their neighbours. What the walk does not reach, and is not itself cleared, drops. The
 * walk relies on isFound being unset at the start: a bubble below the line that still carries it
 * would end up in neither list.
 */
#include "Board/Rules/ConnectivityTester.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace rules {
namespace {

constexpr int kLinesTestedAbove = 8;

/// Walks from an anchor to everything that hangs from it, never above `firstIndex`.
void detectBubble(const Grid& grid, BubbleModel& anchor, int firstIndex, std::vector<BubbleModel*>& hanging) {
    std::vector<BubbleModel*> waiting{&anchor};
    while (!waiting.empty()) {
        BubbleModel* bubble = waiting.back();
        waiting.pop_back();
        // A bubble can wait several times, once for each neighbour that pushed it, so the test is
        // made on taking it out. Cleared bubbles end the walk and hold nothing up.
        if (bubble->isFound || bubble->isClear) continue;
        bubble->isFound = true;
        hanging.push_back(bubble);

        // Pushed backwards, so that the walk goes depth first in the order of the neighbours.
        const auto cells = setNear(bubble->index);
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
            // Bubbles above the anchor line are already in the hanging list, and walking into them
            // would enter them twice.
            if (BubbleModel* neighbour = grid.at(*cell); neighbour && *cell >= firstIndex) waiting.push_back(neighbour);
        }
    }
}

} // namespace

int getLineIndex(const std::vector<BubbleModel*>& cleared) {
    std::optional<int> highest;
    for (const BubbleModel* bubble : cleared) {
        // The smallest index is the highest bubble.
        if (!bubble->has(BubbleProps::Ice)) highest = std::min(bubble->index, highest.value_or(bubble->index));
    }
    return highest ? std::max(1, getLineNumberWithIndex(*highest) - kLinesTestedAbove) : 1;
}

Connectivity findConnectBubbles(const Grid& grid, const std::vector<BubbleModel*>& cleared, bool hasClouds) {
    // A cloud can hold bubbles up at any height, so the shortcut of a lower anchor line is not
    // used with clouds.
    const int line = hasClouds ? 1 : getLineIndex(cleared);
    const int firstIndex = getFirstIndexOfLine(line);

    // What lies above the anchor line is taken to hang; the test runs on the rest.
    Connectivity result;
    std::vector<BubbleModel*> usableBubbles;
    for (BubbleModel* bubble : grid.getModels()) {
        (bubble->index < firstIndex ? result.hanging : usableBubbles).push_back(bubble);
    }

    std::vector<BubbleModel*> topBubbles;
    for (int cell = firstIndex; cell < getFirstIndexOfLine(line + 1); ++cell) {
        if (BubbleModel* anchor = grid.at(cell)) topBubbles.push_back(anchor);
    }
    if (hasClouds) {
        // A cloud in the top row is listed twice; isFound makes the second walk end at once.
        std::ranges::copy_if(usableBubbles, std::back_inserter(topBubbles),
                             [](const BubbleModel* bubble) { return bubble->is(BubbleColor::Cloud); });
    }
    for (BubbleModel* anchor : topBubbles) detectBubble(grid, *anchor, firstIndex, result.hanging);

    for (BubbleModel* bubble : usableBubbles) {
        if (bubble->isFound || bubble->isClear) continue;
        bubble->bubbleState = BubbleState::Leaving;
        bubble->bubbleAction = BubbleAction::Drop;
        result.dropping.push_back(bubble);
    }
    return result;
}

} // namespace rules
