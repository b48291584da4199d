/*
 * Plans a mode, a hardness and a picture family for each level number from one seed, then builds
 * single levels by trial and rejection. The constructor fills three tables indexed by level
 * number, which the const methods only read. A try hands those entries, the level's features and
 * fresh dice to buildLevel, and the result must pass several checks, the last being a layout key
 * new to the caller's set.
 */
#include "tools/levels/Generator.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/levels/Builder.h"
#include "tools/levels/Rules.h"

namespace {

/// Reads the layout a row at a time, with colours numbered by their first appearance.
std::string keyOf(const Level& level, bool mirrored) {
    // The map starts empty for each reading, so the numbers follow its direction: a row of colours
    // 5 5 3 reads 1 1 2 forwards and 1 2 2 mirrored.
    std::map<int, int> renamed;
    const auto rename = [&](int color) {
        if (!isColorCode(color)) return color;
        const auto [place, isNew] = renamed.try_emplace(color, static_cast<int>(renamed.size()) + 1);
        return place->second;
    };
    std::string key;
    for (const auto& line : level.lines) {
        for (std::size_t cell = 0; cell < line.size(); ++cell) {
            const LevelCell& c = line[mirrored ? line.size() - 1 - cell : cell];
            if (c.isEmpty()) {
                key += '.';
                continue;
            }
            // Mirroring a cell also swaps its left and right values, or a two-sided cell would not
            // match its mirror image.
            const auto [left, right] = mirrored ? std::pair{c.right, c.left} : std::pair{c.left, c.right};
            key += std::to_string(rename(c.kind)) + ':' + std::to_string(c.props) + ':' + std::to_string(c.lock) + ':' +
                   std::to_string(c.face) + ':' + std::to_string(rename(left)) + ':' + std::to_string(rename(right)) +
                   ' ';
        }
        key += '/';
    }
    return key;
}

} // namespace

std::string layoutKey(const Level& level) {
    return std::min(keyOf(level, false), keyOf(level, true));
}

Generator::Generator(std::uint64_t seed)
    : seed_(seed), modes_(kLevelCount + 1, kBubbleMode), hard_(kLevelCount + 1), family_(kLevelCount + 1) {
    Dice dice(seed);
    // Runs of one to three levels of a mode.
    int mode = kBubbleMode;
    for (int number = 1, run = 0; number <= kLevelCount; ++number) {
        if (run == 0) {
            mode = mode == kBubbleMode ? kDragonMode : kBubbleMode;
            run = dice.between(1, 3);
        }
        modes_[number] = mode;
        --run;
    }
    // A hard level about every tenth, never two in a row.
    for (int number = 9; number <= kLevelCount; number += dice.between(8, 12)) hard_[number] = true;

    // Every family before any comes back, with no family twice within a few levels.
    std::vector<int> deck;
    for (int number = 1; number <= kLevelCount; ++number) {
        if (deck.empty()) {
            for (int f = 0; f < std::ssize(families()); ++f) deck.push_back(f);
            for (std::size_t i = deck.size(); i > 1; --i) std::swap(deck[i - 1], deck[dice.below(static_cast<int>(i))]);
        }
        // Families are dealt from the back. A dragon level takes the rearmost one that suits
        // animals, and those passed over stay for later levels; if none suits, the back one is
        // used anyway.
        int pick = std::ssize(deck) - 1;
        if (modes_[number] == kDragonMode) {
            for (int i = pick; i >= 0; --i) {
                if (families()[deck[i]].suitsAnimals) {
                    pick = i;
                    break;
                }
            }
        }
        family_[number] = deck[pick];
        deck.erase(deck.begin() + pick);
    }
}

std::vector<Feature> Generator::featuresOf(int number) const {
    // Seeded without the try number, so every try at a level gets the same features.
    Dice dice(seed_ * 7919 + number);
    std::vector<const FeatureInfo*> known;
    for (const FeatureInfo& info : kFeatures) {
        if (info.firstLevel <= number) known.push_back(&info);
    }
    std::vector<Feature> chosen;
    // This relies on kFeatures being in order of firstLevel.
    if (known.empty()) return chosen;
    // The newest is practised in the levels after its own; those of the hand-made start, in the first generated ten.
    const FeatureInfo& newest = *known.back();
    // Cloud, from 101, is certain up to 110 and left to the draw below from 111 to 115.
    if (number - newest.firstLevel <= 9) chosen.push_back(newest.feature);
    for (const FeatureInfo* info : known) {
        if (info->firstLevel <= 20 && number <= 30 && info != &newest && dice.chance(0.5))
            chosen.push_back(info->feature);
    }
    // Then they come back now and then, mixed with others.
    const int mixed = number < 40 ? dice.between(0, 1) : dice.between(1, number < 150 ? 2 : 3);
    // A repeated draw is dropped, not replaced, so fewer than `mixed` may be added.
    for (int i = 0; i < mixed; ++i) {
        const Feature older = dice.pick(known)->feature;
        if (std::ranges::find(chosen, older) == chosen.end()) chosen.push_back(older);
    }
    return chosen;
}

Level Generator::attempt(int number, Dice& dice) const {
    const std::vector<Feature> features = featuresOf(number);
    return buildLevel(number, modes_[number], hard_[number], features, families()[family_[number]], dice);
}

Level Generator::make(int number, std::set<std::string>& taken, int from, int* tried) const {
    for (int tries = from;; ++tries) {
        // Each try has its own dice, so a known try can be built again without running those
        // before it.
        Dice dice(seed_ * 1000003 + number * 101 + tries);
        Level level = attempt(number, dice);
        // With `from` at 0, tries 0 to 500 are judged and the next one throws.
        if (tries > from + 500) throw std::runtime_error("no new layout for level " + std::to_string(number));
        int bubbles = 0;
        for (int index = 0; index < level.cellCount(); ++index) bubbles += !level.cellAt(index)->isEmpty();
        if (bubbles < 30 + 2 * level.lineCount()) continue;
        if (modes_[number] == kDragonMode && level.animals == 0) continue;
        if (!findFaults(level).empty()) continue;
        // The insert comes last because it changes the caller's set: a level refused by an earlier
        // check must leave no key behind.
        if (!taken.insert(layoutKey(level)).second) continue;
        if (tried) *tried = tries;
        return level;
    }
}
