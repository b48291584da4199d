/*
 * Builds a pack's bonuses from an array of entries and derives booster ids and sprite names from
 * the stored numbers. The pack's level is not read from the entries: it is 1 until setPackLevel is
 * called, which has to come before the names are asked for.
 */
#include "Foundation/Config/ShopPack.h"

#include "KRKit/Language/Localized.h"
#include "KRKit/Util/KRDictionaryUtil.h"
#include "engine/core/Log.h"

using namespace engine;
using korvane::KRDictionaryUtil;

ShopPackBonusCfg::ShopPackBonusCfg(const Dictionary* entry) {
    if (!entry) return;
    bonusType_ = static_cast<ShopPackBonusType>(KRDictionaryUtil::tryToGetIntValue(entry, "type"));
    count_ = KRDictionaryUtil::tryToGetIntValue(entry, "count");
}

BoostType ShopPackBonusCfg::getBoostType() const {
    using enum ShopPackBonusType;
    if (bonusType_ < ColorBooster || bonusType_ > MagicBallBooster) return BoostType::None;
    // Relies on both enums listing the four boosters in the same order: LightningBooster gives 6 +
    // 5 - 3 = 8, BoostType::Lightning.
    return static_cast<BoostType>(toInt(BoostType::Color) + toInt(bonusType_) - toInt(ColorBooster));
}

std::string ShopPackBonusCfg::getBonusTypeSpriteName() const {
    return format("BuyCoinLayer/bonus_%d_icon.png", toInt(bonusType_));
}

ShopPack::ShopPack(const Array* entries) {
    // A null array makes an empty pack, and null elements are skipped.
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
        if (const auto* entry = entries->at<Dictionary>(i)) bonuses_.push_back(ShopPackBonusCfg::create(entry));
    }
}

std::string ShopPack::getShopPackTitleName() const {
    // Only %d is filled in here: level 2 hands on "BuyCoinLayer/pack_title_2_{}.png" with its
    // braces.
    return korvane::localized(format("BuyCoinLayer/pack_title_%d_{}.png", packLevel_));
}

std::string ShopPack::getShopPackIconName() const {
    return format("ShopIconLayer/pack_icon_%d.png", packLevel_);
}
