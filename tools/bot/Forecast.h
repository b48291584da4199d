#pragma once

#include "tools/bot/Sight.h"

namespace bot {

/// What a player who knows the rules expects of shooting this bubble along this path, counted in bubbles cleared.
/// A miss is worth a little when it prepares a match, and less than nothing when it only gets in the way.
float forecast(const Sight& sight, const BubbleModel& shot, const Path& path);

} // namespace bot
