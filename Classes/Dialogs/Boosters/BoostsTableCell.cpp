/*
 * Draws one row of the booster help, and redraws it when the table uses the cell for another
 * booster. init adds the background once; refreshCellWithID then fills it with an icon and,
 * through addTexts or addArabicTexts, a name and a description. All of these are children of
 * background_, so emptying that one node clears the row.
 */
#include "Dialogs/Boosters/BoostsTableCell.h"

#include "Dialogs/Boosters/BoosterNames.h"
#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;

BoostsTableCell* BoostsTableCell::create(std::string reuseIdentifier) {
    return engine::create<BoostsTableCell>(&BoostsTableCell::init, std::move(reuseIdentifier));
}

bool BoostsTableCell::init(std::string reuseIdentifier) {
    if (!KRTableLayerCell::init(std::move(reuseIdentifier))) return false;
    // The size comes first, since the background is centred in the cell.
    setContentSize(resSize({639, 180}, {1095, 300}));
    background_ =
        ui::putCentered(this, ui::isArabic() ? "BoostsHelpLayer/item_bg_ar.png" : "BoostsHelpLayer/item_bg.png");
    return true;
}

std::string BoostsTableCell::getBoostIconSpriteFrame(BoostType id) {
    // Fire gives "BoostsHelpLayer/boosts_fire.png". An id out of range still gets a picture,
    // because boosterArtName replaces it.
    return "BoostsHelpLayer/boosts_" + boosterArtName(id) + ".png";
}

void BoostsTableCell::refreshCellWithID(int index) {
    const auto id = static_cast<BoostType>(index + 1);
    // Without this a reused cell would show the old booster and the new one on top of each other.
    background_->removeAllChildren();
    if (ui::isArabic()) {
        ui::put(background_, getBoostIconSpriteFrame(id), resPoint({565, 75}, {970, 128}));
        addArabicTexts(id);
    } else {
        ui::put(background_, getBoostIconSpriteFrame(id), resPoint({80, 75}, {124, 128}));
        addTexts(id);
    }
}

void BoostsTableCell::addTexts(BoostType id) {
    const bool spanish = KRLanguageHelper::getCurrentLanguage() == KRLanguageType::Spanish;
    const float left = resNumber(165, 296);
    const float width = resNumber(450, 800);

    auto* name = ui::bitmapLabel(boosterName(id), ui::missionsFont(), width, KRTextAlignment::Left);
    // The name stands on its bottom edge and the description hangs from its top edge, so longer
    // texts grow away from each other.
    name->setAnchorPoint({0, 0});
    ui::put(background_, name, {left, resNumber(100, spanish ? 175 : 165)});

    auto* description = ui::bitmapLabel(boosterDescription(id), ui::contentFont(), width, KRTextAlignment::Left);
    description->setAnchorPoint({0, 1});
    description->setLineKerning(resNumber(10, 20));
    // On tablets the name stands at 165 and the description hangs from 140, a gap of 25. Spanish
    // moves both up by 10 and keeps that gap; Chinese lowers only the description, to 115, which
    // makes it 50.
    ui::put(background_, description,
            {left, ui::isChinese() ? resNumber(75, 115) : resNumber(90, spanish ? 150 : 140)});
}

void BoostsTableCell::addArabicTexts(BoostType id) {
    // Every phone shape but the usual one takes a smaller name.
    auto* name = ui::arabicLabel(boosterName(id), resNumber({{kResPhone, 60},
                                                             {101, 56},
                                                             {102, 56},
                                                             {103, 56},
                                                             {105, 56},
                                                             {106, 56},
                                                             {107, 56},
                                                             {108, 56},
                                                             {109, 56},
                                                             {110, 56},
                                                             {111, 56},
                                                             {kResTablet, 120}}));
    // Arabic runs from the right, so both texts are held by their right edge at the same x, next
    // to the icon. Longer texts then grow to the left, away from it.
    name->setAnchorPoint({1, 0});
    ui::put(background_, name, resPoint({480, 100}, {800, 150}));

    auto* description = ui::arabicLabel(boosterDescription(id), resNumber(37, 60), ui::kInkColor, TextAlignment::Right);
    description->setAnchorPoint({1, 1});
    ui::put(background_, description, resPoint({480, 80}, {800, 120}));
}
