/*
 * Turns booster ids into the words used in picture names and into localized texts.
 */
#include "Dialogs/Boosters/BoosterNames.h"

#include "KRKit/Language/Localized.h"

std::string boosterArtName(BoostType id) {
    static constexpr const char* kNames[kBoostCount] = {"line",  "more", "gold",      "energy", "time",
                                                        "color", "fire", "lightning", "magical"};
    // Any id outside the range would index outside kNames, so it passes for FiveMoreShots.
    if (id < BoostType::LongAim || id > BoostType::MagicBall) id = BoostType::FiveMoreShots;
    return kNames[toInt(id) - 1];
}

std::string inLevelBoosterArtName(BoostType id) {
    return boosterArtName(id >= BoostType::Color && id <= BoostType::MagicBall ? id : BoostType::Color);
}

std::string boosterName(BoostType id) {
    // Id 3 looks up "BoostName3"; unlike in the art names, an unknown id isn't replaced.
    return korvane::localizedText("BoostName" + std::to_string(toInt(id)));
}

std::string boosterDescription(BoostType id) {
    return korvane::localizedText("BoostDes" + std::to_string(toInt(id)));
}
