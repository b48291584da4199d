#pragma once

#include <vector>

#include "Board/Rules/BoardView.h"

namespace rules {

/// The group that a bubble sets off, itself first and then in the order found: its own colour, every colour next to a
/// colour booster, or the area of an energy bubble, a bomb or a black hole. Every member is marked isClear and gets
/// the action that says how it was reached; the caller decides whether the group bursts.
std::vector<BubbleModel*> searchSameColor(const BoardView& view, BubbleModel& origin);

} // namespace rules
