/*
 * Decides which prize a spin wins and records it with the user. A player without lives gets lives,
 * a first spin gets a fixed coin prize, and otherwise the weights decide, with the gift box's
 * weight raised by the spins since the last box. Coins and lives are merely counted and reported
 * here and credited by the dialog later, but a box's booster is handed over at once.
 */
#include "Dialogs/Rewards/SpinDraw.h"

#include <algorithm>
#include <functional>

#include "Foundation/Save/GameUser.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace korvane;
using enum RouletteBonusType;

namespace spin {
namespace {

constexpr int kFirstSpinCoins = 5;
/// After this many spins without a box, its share may grow further.
constexpr int kLongWait = 50;

/// kNoPrize when nothing has a weight.
int pick(const Prizes& prizes, const std::function<int(const RouletteBonusCfg&)>& weightOf) {
    int total = 0;
    for (const auto& prize : prizes) total += weightOf(*prize);
    if (total <= 0) return kNoPrize;

    int left = KRRandomHelper::randomIntBetween(1, total + 1);
    for (int index = 0; index < std::ssize(prizes); ++index) {
        // With weights 3, 0 and 5, a draw of 3 picks index 0, and a draw of 4 leaves 1, passes the
        // zero weight and picks index 2. A prize of weight 0 is never picked.
        left -= weightOf(*prizes[index]);
        if (left <= 0) return index;
    }
    return kNoPrize;
}

int pickLives(const Prizes& prizes) {
    return pick(prizes, [](const auto& prize) { return prize.getBonusType() == Lives ? prize.getWeight() : 0; });
}

int findFirstSpinPrize(const Prizes& prizes) {
    const auto found = std::ranges::find_if(prizes, [](const auto& prize) {
        return prize->getBonusType() == Coins && prize->getNumber() == kFirstSpinCoins;
    });
    return found == prizes.end() ? kNoPrize : static_cast<int>(found - prizes.begin());
}

/// `occasion` tells a rigged draw from an open one in the analytics.
Result winGoods(const Prizes& prizes, int index, GameUser& user, const char* occasion) {
    const int number = prizes[index]->getNumber();
    const bool isCoins = prizes[index]->getBonusType() == Coins;
    user.addSpinTimesUntilGetGiftBox();
    KRUmengHelper::event("LuckySpinVideo",
                         {{"SpinResult", format("%s%sX%d", occasion, isCoins ? "Coins" : "Lives", number)}});
    if (isCoins) KRUmengHelper::event("BonusCoin", {{"BonusCoin", format("LuckySpinX%d", number)}}, number);
    return {index};
}

Result winGiftBox(int index, GameUser& user) {
    const int id = KRRandomHelper::randomIntBetween(toInt(BoostType::Color), toInt(BoostType::MagicBall) + 1);
    user.getPropWithID(BoostType{id})->addCount(1);
    // Both records lower the next box's chance: the count starts again, and the flag selects the
    // smaller growth and caps.
    user.resetSpinTimesUntilGetGiftBox();
    user.setIsGotGiftBox();
    KRUmengHelper::event("LuckySpinVideo", {{"SpinResult", "PropBox"}, {"PropBox", format("Prop%d", id)}});
    return {index, BoostType{id}};
}

} // namespace

int giftBoxWeight(const Prizes& prizes, int spinsWithoutBox, bool hadBox) {
    int boxes = 0;
    int boxWeight = 0;
    int others = 0;
    for (const auto& prize : prizes) {
        if (prize->getBonusType() == GiftBox) {
            ++boxes;
            boxWeight = prize->getWeight();
        } else {
            others += prize->getWeight();
        }
    }
    if (boxes == 0) return 0;

    // The last box's weight stands for all boxes, so they are expected to share one.
    const int base = boxes * boxWeight;
    const double cap = !hadBox ? 0.5 : spinsWithoutBox >= kLongWait ? 0.05 : 0.03;
    // The extra weight at which the boxes' share of the total equals the cap. It is negative if
    // they are above the cap already.
    const double mostExtra = (cap * others - (1 - cap) * base) / (1 - cap);
    const double luck = (hadBox ? 0.001 : 0.1) * spinsWithoutBox;
    // With a box of 10, others of 90 and no box yet, two spins give luck 0.2 and 25 extra, so
    // weight 35 of 125. Five spins would give 100, but the cap of one half allows 80. From luck 1
    // on the division would fail, so the cap applies directly.
    const double extra = luck < 1 ? std::min(luck * (base + others) / (1 - luck), mostExtra) : mostExtra;
    // The lower bound of 0 keeps the configured weight when it already exceeds the cap.
    return (base + std::max(static_cast<int>(extra), 0)) / boxes;
}

Result randomBonus(const Prizes& prizes, GameUser& user) {
    // Comes before the first-spin rule, so a new player without lives gets lives. If the list has
    // none, the draw goes on below.
    if (user.getCurrentLives() < 1) {
        if (const int index = pickLives(prizes); index != kNoPrize) return winGoods(prizes, index, user, "Empty");
    }
    if (user.isFirstTimeWatchVideoForSpin()) {
        if (const int index = findFirstSpinPrize(prizes); index != kNoPrize) {
            return winGoods(prizes, index, user, "FirstSpin");
        }
    }

    const int boxWeight = giftBoxWeight(prizes, user.getSpinTimesUntilGetGiftBox(), user.getIsGotSpinGiftBox());
    const int index = pick(
        prizes, [&](const auto& prize) { return prize.getBonusType() == GiftBox ? boxWeight : prize.getWeight(); });
    if (index == kNoPrize) return {};
    switch (prizes[index]->getBonusType()) {
        case Coins:
        case Lives:
            return winGoods(prizes, index, user, "");
        case GiftBox:
            return winGiftBox(index, user);
    }
    return {index};
}

} // namespace spin
