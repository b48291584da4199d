#pragma once

#include <string>

#include "Foundation/GameCodes.h"
#include "engine/core/Values.h"

enum class ShopPackBonusType {
    /// Only shown: the coins come from the pack's product.
    Coins = 1,
    UnlimitedLifeHours = 2,
    ColorBooster = 3,
    FireBooster = 4,
    LightningBooster = 5,
    MagicBallBooster = 6,
};

/// One of the things in a shop pack.
class ShopPackBonusCfg : public engine::Object {
public:
    static ShopPackBonusCfg* create(const engine::Dictionary* entry) { return engine::make<ShopPackBonusCfg>(entry); }
    explicit ShopPackBonusCfg(const engine::Dictionary* entry);

    ShopPackBonusType getBonusType() const { return bonusType_; }
    int getCount() const { return count_; }
    /// None when the bonus is no booster.
    BoostType getBoostType() const;
    std::string getBonusTypeSpriteName() const;

private:
    ShopPackBonusType bonusType_ = ShopPackBonusType::Coins;
    int count_ = 0;
};

/// A pack's place among the packs, counted from 1.
using ShopPackLevel = int;

/// A bundle of coins, unlimited lives and boosters that the shop sells.
class ShopPack : public engine::Object {
public:
    static ShopPack* create(const engine::Array* entries) { return engine::make<ShopPack>(entries); }
    explicit ShopPack(const engine::Array* entries);

    ShopPackLevel getPackLevel() const { return packLevel_; }
    void setPackLevel(ShopPackLevel level) { packLevel_ = level; }
    const engine::Vector<ShopPackBonusCfg>& getBonusArray() const { return bonuses_; }
    void setBonusArray(engine::Vector<ShopPackBonusCfg> bonuses) { bonuses_ = std::move(bonuses); }

    /// Sprite frames; the title is in the current language.
    std::string getShopPackTitleName() const;
    std::string getShopPackIconName() const;

private:
    ShopPackLevel packLevel_ = 1;
    engine::Vector<ShopPackBonusCfg> bonuses_;
};
