#pragma once

#include <string>

#include "Dialogs/Common/Widgets.h"

/// The seven cards of the daily bonus. Days count from 1.
namespace daily {

inline constexpr const char* kTexture = "AlertLayer/DailyBonusLayer.pvr.ccz";

struct Prize {
    /// Otherwise lives.
    bool isCoins = false;
    int count = 0;
};

Prize prizeOfDay(int day);
/// The middle of a day's card on the panel.
engine::Point cardPlace(int day);
/// A frame of the dialog's sheet, localized where the name has "{}".
std::string frame(const std::string& name);
std::string getSpriteFrameNameWithType(int day);

engine::Node* passedCard(int day);
engine::MenuItem* todaysCard(int day, ui::OnPress onPress);
engine::Node* futureCard(int day);

} // namespace daily
