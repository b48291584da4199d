#pragma once

#include <vector>

#include "Board/Rules/BoardView.h"

namespace rules {

/// What a clear leaves of the board. Bubbles marked isClear below the anchor line are in neither list.
struct Connectivity {
    std::vector<BubbleModel*> hanging;
    /// Already marked as leaving and dropping.
    std::vector<BubbleModel*> dropping;
};

/// The line that the drop test takes for the ceiling: eight above the highest cleared bubble that is not ice.
int getLineIndex(const std::vector<BubbleModel*>& cleared);

/// Finds what still hangs from the anchor line, or on a board with clouds from the top row or a cloud. Bubbles reached
/// are marked isFound, which the caller resets.
Connectivity findConnectBubbles(const Grid& grid, const std::vector<BubbleModel*>& cleared, bool hasClouds);

} // namespace rules
