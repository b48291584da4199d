#pragma once

#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

/// How won coins and lives travel to the top bar.
namespace rewards {

/// However many coins were won, this many fly.
inline constexpr int kFlyingCoins = 10;

/// Where the top bar shows the coins, in the window.
engine::Point coinCounter();

/// Adds a hidden picture, which appears after a wait, runs its flight and is gone.
engine::Node* launch(engine::Node* parent, const std::string& frame, engine::Point from, float wait,
                     engine::Action* flight);

/// A curve that dips and swings out sideways. The two swings are parts of the way from the start to
/// the window's right edge, and negative to the left.
engine::Action* swoop(float seconds, engine::Point from, engine::Point to, float firstSwing, float secondSwing);

} // namespace rewards
