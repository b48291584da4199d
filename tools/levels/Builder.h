#pragma once

#include <vector>

#include "tools/levels/Families.h"
#include "tools/levels/Kinds.h"
#include "tools/levels/Level.h"

/// Lays out one level: a picture of the family hung on the board, coloured in clusters, with the features and, in the
/// dragon mode, the animals placed on it. The shots and stars are first guesses.
Level buildLevel(int number, int mode, bool isHard, const std::vector<Feature>& features, const Family& family,
                 Dice& dice);
