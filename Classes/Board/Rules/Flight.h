#pragma once

#include <functional>
#include <optional>

#include "Board/Rules/BoardView.h"

namespace rules {

/// The motion of a shot, on the page.
struct Flight {
    Vec2 position;
    /// Degrees from straight up, clockwise.
    float direction = 0;
    /// The landing that the guide line predicted. With one, the shot looks for nothing on its way.
    int guideBubbleIndex = kNoCell;
};

inline constexpr float kFrameTime = 0.016666668f;

/// Has to take the bubble in this cell off the grid before it returns.
using KnockOff = std::function<void(int index)>;

/// Moves a shot on by one frame, mirroring it at the walls; what it meets is noted on `shot`. Fire knocks off what it
/// passes, and any shot a hollow bubble. Returns the cell that the shot takes when it has arrived.
std::optional<int> stepFlight(Flight& flight, BubbleModel& shot, const BoardView& view, float dt,
                              const KnockOff& knockOff);

} // namespace rules
