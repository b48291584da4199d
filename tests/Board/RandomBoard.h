#pragma once

#include "engine/core/Random.h"
#include "tests/Board/BoardText.h"

namespace test {

/// A board that mixes every kind and cover far more densely than a level would, but keeps the rules of level design:
/// everything hangs, rings have room, and every chain runs unbroken from a padlock.
BoardRows makeRandomBoard(engine::Random& random);

} // namespace test
