/*
 * Translates between boosters and bubble props in both directions by searching one shared table,
 * so a new pair is added in one place.
 */
#pragma once

#include <utility>

#include "Foundation/GameCodes.h"

namespace rules {

/// The boosters that ride on a bubble.
inline constexpr std::pair<BoostType, BubbleProps> kBoosterProps[] = {
    {BoostType::FullEnergy, BubbleProps::Energy},   {BoostType::Color, BubbleProps::Color},
    {BoostType::Fire, BubbleProps::Fire},           {BoostType::Lightning, BubbleProps::Lightning},
    {BoostType::MagicBall, BubbleProps::MagicBall},
};

constexpr BubbleProps getPropsWithBoostID(BoostType boost) {
    for (const auto& pair : kBoosterProps) {
        if (pair.first == boost) return pair.second;
    }
    return BubbleProps::None;
}

// Props that belong to no booster, such as BubbleProps::Fly, run through the whole table and give
// None.
constexpr BoostType getBoostIDWithProps(BubbleProps props) {
    for (const auto& pair : kBoosterProps) {
        if (pair.second == props) return pair.first;
    }
    return BoostType::None;
}

} // namespace rules
