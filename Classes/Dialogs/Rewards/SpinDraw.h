#pragma once

#include "Foundation/Config/RouletteBonusCfg.h"
#include "Foundation/GameCodes.h"

class GameUser;

/// Which prize a lucky spin wins.
namespace spin {

using Prizes = engine::Vector<RouletteBonusCfg>;

inline constexpr int kNoPrize = -1;

struct Result {
    int index = kNoPrize;
    /// What a gift box holds.
    BoostType booster = BoostType::None;
};

/// The weight of each gift box, which grows with the spins since the last one: quickly and up to half of the draw
/// before the player's first box, slowly and up to a few percent afterwards. It never falls below the table's own.
int giftBoxWeight(const Prizes& prizes, int spinsWithoutBox, bool hadBox);

/// Draws, reports, and counts the spin towards the next box. A player without lives wins lives, and the first spin
/// ever wins five coins. A box's booster is granted here; coins and lives are left to the caller. Saves nothing.
Result randomBonus(const Prizes& prizes, GameUser& user);

} // namespace spin
