#pragma once

#include <optional>

#include "Board/Rules/BoardView.h"
#include "Board/Rules/Flight.h"

namespace rules {

/// What the guide line knows about one aim.
struct Prediction {
    /// Where the shot will land, when the line can tell.
    int guideBubbleIndex = kNoCell;
    /// The bubble, or the empty cell of the top row, that the line meets, and its kind.
    int hitBubbleIndex = kNoCell;
    BubbleColor hitBubbleColor = BubbleColor::None;
    /// The height on screen at which the line ends; none when it runs its full length.
    std::optional<float> stopHeight;
};

/// What the guide line sees of the board for this aim.
Sight sightOf(const BoardView& view, float angle);

/// Follows the dots of the guide line from the pivot, over at most one bounce. `angle` is in degrees from straight up,
/// clockwise. The short line gives up early; the long one looks as far as its dots go.
Prediction checkWhetherPointTouchBubble(const BoardView& view, float angle, bool isLongLine);

} // namespace rules
