/*
 * Turns a paid product into lives, endless life time, boosts or coins on the game user, and
 * reports it to analytics. grantProduct marks the player as paying and picks one of three paths by
 * product flag; coins and packs share the last one. The product must have a configuration, as that
 * path reads it without a check. Saving is left to the caller, so that the goods and the purchase
 * record can be stored together.
 */
#include "Foundation/Store/Grant.h"

#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/IAPHelper.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"

using namespace engine;
using korvane::KRUmengHelper;

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

/// The screens that the coin shop's analytics tell apart.
constexpr const char* kCoinShopSources[] = {"FromMap",      "FromLifeStore", "FromLevelBegin", "FromBuyProp",
                                            "FromSettings", "FromPlayOn",    "FromGameLayer",  "FromShopButton"};

// The screen is the event's key and the payment its value; an empty source is reported as
// LifeStore.
void reportLifeStore(const std::string& payment) {
    const std::string& source = IAPHelper::sharedIAPHelper()->getFromWhere();
    KRUmengHelper::event("LifeStore", {{source.empty() ? "LifeStore" : source, payment}});
}

// A source outside kCoinShopSources, the empty one included, is counted under CoinStore, so a new
// screen must be added to that list to show up by itself.
void reportCoinStore(const std::string& payment) {
    const std::string& source = IAPHelper::sharedIAPHelper()->getFromWhere();
    KRUmengHelper::event("CoinStore", {{contains(kCoinShopSources, source) ? source : "CoinStore", payment}});
}

void grantLives(const IAPProduct& product) {
    // Goes into the analytics call only; no coins are added here. The lives come from kFullLives,
    // not from the product's reward number.
    constexpr float kWorthInCoins = 100;
    gameUser().addLife(GameUser::kFullLives);
    gameUser().setRefreshTime(0);
    reportLifeStore(format("Paid_Lives5_%s", product.getReportPrice().c_str()));
    KRUmengHelper::pay(product.getReportPriceNumber(), "Life_Refill", kWorthInCoins, 1);
}

void grantUnlimitedLives(const IAPProduct& product) {
    // The two hours are fixed here, giving 7200 seconds, and must match the reward text in
    // IAPProduct::getRewardDescription.
    gameUser().addEndlessLifeTime(2 * kSecondsPerHour);
    reportLifeStore(format("Paid_UnlimitedLives_%s", product.getReportPrice().c_str()));
}

/// All but the pack's coins, which are the product's reward number.
void grantPackBonuses(int index) {
    const ShopPack* pack = GameConfig::sharedGameConfig()->getShopPackWithID(index);
    if (!pack) return;
    for (const auto& bonus : pack->getBonusArray()) {
        if (bonus->getBonusType() == ShopPackBonusType::UnlimitedLifeHours) {
            // The count of such a bonus is in hours: 3 adds 10800 seconds.
            gameUser().addEndlessLifeTime(bonus->getCount() * kSecondsPerHour);
        } else if (bonus->getBoostType() != BoostType::None) {
            gameUser().getPropWithID(bonus->getBoostType())->addCount(bonus->getCount());
        }
    }
}

void grantCoinsOrPack(const IAPProduct& product) {
    GameUser& user = gameUser();
    const int packIndex = product.getShopPackIndex();
    if (packIndex >= 0) {
        // Levels are the index plus one, and max keeps a later, smaller purchase from lowering
        // them: index 2 gives level 3, and buying index 0 afterwards leaves it at 3.
        user.setPayPackLevel(std::max(user.getPayPackLevel(), packIndex + 1));
        grantPackBonuses(packIndex);
    } else {
        const int coinsIndex = toInt(product.getProductFlag()) - toInt(ProductFlag::FirstCoins);
        user.setPayLevel(std::max(user.getPayLevel(), coinsIndex + 1));
    }

    const int coins = product.getRewardNumber();
    user.setIsCoinPayBack(true);
    user.setCoinPayBack(coins);
    user.addCoin(coins);
    if (product.getProductCfg()->getIsRemoveAd()) appInfo().setDidRemoveAd(true);

    // Both labels carry the number of coins, not the pack's index: 500 coins start with
    // Paid_Pack500_ or Paid_Coins500_.
    reportCoinStore(
        format(packIndex >= 0 ? "Paid_Pack%d_%s" : "Paid_Coins%d_%s", coins, product.getReportPrice().c_str()));
    KRUmengHelper::pay(product.getReportPriceNumber(), static_cast<float>(coins));
}

} // namespace

void grantProduct(const IAPProduct& product) {
    gameUser().setIsPayUser(true);
    switch (product.getProductFlag()) {
        case ProductFlag::FiveLives:
            return grantLives(product);
        case ProductFlag::UnlimitedLives:
            return grantUnlimitedLives(product);
        default:
            return grantCoinsOrPack(product);
    }
}
