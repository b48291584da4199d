#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Board/Rules/BoardView.h"

namespace rules {

/// What the guide line had before it when it predicted a landing.
struct Sight {
    /// By cell, null for an empty one.
    std::vector<const BubbleModel*> bubbles;
    /// The line looks no lower than this height on the page.
    float lowest = 0;
};

/// The motion of a shot, on the page.
struct Flight {
    Vec2 position;
    /// Degrees from straight up, clockwise.
    float direction = 0;
    /// The landing that the guide line predicted. With one, the shot looks for nothing on its way, unless `sight` says
    /// what the line saw: then for a bubble that it did not see, and from there on as a shot without a prediction.
    int guideBubbleIndex = kNoCell;
    std::optional<Sight> sight;
};

inline constexpr float kFrameTime = 0.016666668f;

/// Has to take the bubble in this cell off the grid before it returns.
using KnockOff = std::function<void(int index)>;

/// Moves a shot on by one frame, mirroring it at the walls; what it meets is noted on `shot`. Fire knocks off what it
/// passes, and any shot a hollow bubble. Returns the cell that the shot takes when it has arrived.
std::optional<int> stepFlight(Flight& flight, BubbleModel& shot, const BoardView& view, float dt,
                              const KnockOff& knockOff);

} // namespace rules
