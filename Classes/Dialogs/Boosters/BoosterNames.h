#pragma once

#include <string>

#include "Foundation/GameCodes.h"

/// The word for a booster in the names of its pictures, such as "line" or "fire".
std::string boosterArtName(BoostType id);
/// The same for the pictures that only the boosters used in play have; any other id passes for the colour booster.
std::string inLevelBoosterArtName(BoostType id);

/// In the current language.
std::string boosterName(BoostType id);
std::string boosterDescription(BoostType id);
