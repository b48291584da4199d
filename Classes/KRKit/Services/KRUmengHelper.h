/*
 * Gives the game a few overloaded names for analytics and forwards each call to a KRUmeng function
 * picked by the argument types. Attributes written as a braced list take one more step: the source
 * file copies them into a dictionary and then calls the dictionary overload. Nothing here pairs a
 * begin with its end, or a level's start with its outcome, so that order is up to the caller.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "KRKit/Java/KRJniUmengHelper.h"

namespace korvane {

/// Where granted coins come from.
enum class KRUmengBonusType { DailyBonus = 2, PointWall = 6 };

/// Reports analytics to the Java half. It keeps no state and never fails. Prices are in coins, money in dollars.
///     KRUmengHelper::event("BonusCoin", {{"BonusCoin", "NewUser"}}, 200);
class KRUmengHelper {
public:
    using Attributes = std::initializer_list<std::pair<KRText, KRText>>;

    static void setUserLevel(int level) { KRUmengSetUserLevel(level); }
    static void startLevel(const KRText& level) { KRUmengStartLevel(level); }
    static void finishLevel(const KRText& level, int value) { KRUmengFinishLevel(level, value); }
    static void failLevel(const KRText& level) { KRUmengFailLevel(level); }
    static void exitLevel(const KRText& level) { KRUmengExitLevel(level); }

    static void pay(float money, float coins) { KRUmengPay(money, coins); }
    // For money that buys an item directly rather than coins: `money` is in dollars, `price` in
    // coins.
    static void pay(float money, const KRText& item, float price, int amount) {
        KRUmengPayItem(money, item, price, amount);
    }
    static void buy(const KRText& item, float price, int amount) { KRUmengBuy(item, price, amount); }
    static void use(const KRText& item, float price, int amount) { KRUmengUse(item, price, amount); }
    // The source travels as its enum number, so PointWall arrives as 6. Renumbering the enum would
    // change what is reported.
    static void bonus(float coins, KRUmengBonusType source) { KRUmengBonus(coins, static_cast<int>(source)); }
    static void bonus(const KRText& item, float price, int amount, KRUmengBonusType source) {
        KRUmengBonusItem(item, price, amount, static_cast<int>(source));
    }

    static void beginLogPageView(const KRText& page) { KRUmengBeginLogPageView(page); }
    static void endLogPageView(const KRText& page) { KRUmengEndLogPageView(page); }

    static void event(const KRText& id) { KRUmengEvent(id); }
    static void event(const KRText& id, const KRText& label) { KRUmengEventLabel(id, label); }
    static void event(const KRText& id, const engine::Dictionary* attributes) {
        KRUmengEventAttributes(id, attributes);
    }
    static void event(const KRText& id, const engine::Dictionary* attributes, int number) {
        KRUmengEventAttributesNumber(id, attributes, number);
    }
    // An initializer list does not own its pairs, which live only as long as the calling
    // expression, so it has to be used up during the call and never stored.
    static void event(const KRText& id, Attributes attributes);
    static void event(const KRText& id, Attributes attributes, int number);

    static void beginEvent(const KRText& id) { KRUmengBeginEvent(id); }
    static void endEvent(const KRText& id) { KRUmengEndEvent(id); }
    static void beginEvent(const KRText& id, const KRText& label) { KRUmengBeginEventLabel(id, label); }
    static void endEvent(const KRText& id, const KRText& label) { KRUmengEndEventLabel(id, label); }

    /// Sends nothing for an empty path.
    static void reportImageNotFound(const KRText& path);
};

} // namespace korvane
