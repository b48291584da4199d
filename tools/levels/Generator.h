#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/Families.h"
#include "tools/levels/Kinds.h"
#include "tools/levels/Level.h"

/// The same layout up to mirroring and a change of colours gives the same key.
std::string layoutKey(const Level& level);

/// Makes the levels of the campaign that are not made by hand. The whole campaign is planned from the seed, so that
/// making one level gives the same file as making all of them.
class Generator {
public:
    explicit Generator(std::uint64_t seed);

    /// A level other than the keys taken, from the try `from` on; `tried` tells which try gave it. The shots and stars
    /// are first guesses, for tuning to replace.
    Level make(int number, std::set<std::string>& taken, int from = 0, int* tried = nullptr) const;

    /// What the plan gives each level.
    int modeOf(int number) const { return modes_[number]; }
    bool isHard(int number) const { return hard_[number]; }
    std::string_view familyOf(int number) const { return families()[family_[number]].name; }
    std::vector<Feature> featuresOf(int number) const;

private:
    Level attempt(int number, Dice& dice) const;

    std::uint64_t seed_;
    std::vector<int> modes_;
    std::vector<bool> hard_;
    std::vector<int> family_;
};
