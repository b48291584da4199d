/*
 * Animates goods from the middle of the screen to their counters. launch splits a purchase into
 * coins, lives and boosters, and each flight is a node that waits a second, swings along a curve,
 * reports its landing and removes itself. The coin flights share the saved pay-back, which they
 * lower step by step to zero, so their landing order matters. flyGiftCoins stands apart: it leaves
 * the pay-back alone and reports once, at the end.
 */
#include "Dialogs/Common/PurchaseFlights.h"

#include <algorithm>

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/ShopPack.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kPurchaseZ = 2001;
constexpr int kGiftZ = 2002;
// One flight is the "CoinSuccess" armature and the other four are loose coins.
constexpr int kCoinFlights = 5;
constexpr int kGiftCoins = 10;
constexpr const char* kCoinFrame = "HeartBarLayer/coin_icon.png";

/// A second's flight that first swings out; the signs of `side` say which way.
Action* swingTo(Point start, Point target, Point side) {
    // Only the control points are mirrored, never the target: a side of {-1, 1} turns a reach of
    // {100, 50} into 100 left and 50 up from the start.
    const auto control = [&](Point reach) { return start + Point{reach.x * side.x, reach.y * side.y}; };
    return bezierTo(1, control(resPoint({100, 50}, {200, 100})), control(resPoint({250, 100}, {500, 200})), target);
}

/// An empty node stands in for a missing armature, so that the flight still ends.
Node* showGoods(Node* scene, const char* animation, Point position) {
    Armature* armature = Armature::create("PurchaseSuccess");
    if (armature) armature->playOnce(animation);
    return ui::put(scene, armature ? armature : Node::create(), position, kPurchaseZ);
}

const char* getPropArmatureName(BoostType boost) {
    switch (boost) {
        case BoostType::Fire:
            return "FireSuccess";
        case BoostType::Lightning:
            return "LightSuccess";
        case BoostType::MagicBall:
            return "MagicSuccess";
        default:
            return "ColorSuccess";
    }
}

void flyCoins(const PurchaseFlights& flights, Node* scene, Point start) {
    // The share is fixed before any coin lands. Integer division may leave a remainder, which the
    // last coin clears: 1003 gives shares of 200, so the counter shows 803, 603, 403, 203 and then
    // 0. coinLanded is called without a test, so it must be set.
    const auto land = [share = gameUser().getCoinPayBack() / kCoinFlights, landed = flights.coinLanded](bool isLast) {
        const auto purchaseCoinFlyEnd = [=] {
            playEffect(Sfx::Coins);
            // The pay-back is read again at each landing, as it may have changed meanwhile; the
            // lower bound keeps it from going negative.
            gameUser().setCoinPayBack(isLast ? 0 : std::max(gameUser().getCoinPayBack() - share, 0));
            landed(gameUser().getCoinPayBack(), isLast);
        };
        return sequence(call(purchaseCoinFlyEnd), delay(0.1f), removeSelf());
    };
    // Makes a new action at each call, since each coin runs its own.
    const auto path = [&] { return swingTo(start, flights.coinTarget, {-1, 1}); };

    // This flight lands first, after 2 s, and the loose coins follow at 2.06 to 2.24 s. The coin
    // flagged as last must really land last, or a later one would report after the pay-back was
    // cleared.
    showGoods(scene, "CoinSuccess", start)->runAction(sequence(delay(1), sineIn(path()), land(false)));
    for (int place = 1; place < kCoinFlights; ++place) {
        Sprite* coin = ui::put(scene, kCoinFrame, start, kPurchaseZ);
        // Hidden during the second in which the armature plays at the same spot.
        coin->setVisible(false);
        coin->setScale(flights.coinScales[0]);
        Action* swell = sequence(scaleTo(0.5f, flights.coinScales[1]), scaleTo(0.5f, flights.coinScales[2]));
        const auto changeCoinVisible = [](Node* flying) { flying->setVisible(true); };
        coin->runAction(sequence(delay(1), callWithNode(changeCoinVisible), delay(0.06f * place),
                                 sineIn(spawn(path(), swell)), land(place == kCoinFlights - 1)));
    }
}

void flyLives(const PurchaseFlights& flights, Node* scene, Point start) {
    const auto playLifeEffect = [landed = flights.lifeLanded] {
        // Called without a test, so a scene that can sell packs must set lifeLanded.
        landed();
        playEffect(Sfx::BonusLife);
    };
    Node* heart = showGoods(scene, "LifeSuccess", start);
    heart->setScale(0.92f);
    heart->runAction(sequence(delay(1), sineIn(swingTo(start, flights.lifeTarget, {1, 1})), call(playLifeEffect),
                              delay(0.1f), removeSelf()));
}

void flyBoosters(const PurchaseFlights& flights, Node* scene, int packIndex, Point rowMiddle) {
    const ShopPack* pack = GameConfig::sharedGameConfig()->getShopPackWithID(packIndex);
    if (!pack) return;

    // The row starts left of the middle by an amount that depends on the pack: none for pack 0,
    // one spacing for packs 1 and 2, the long indent beyond. With a spacing of 60, three boosters
    // of pack 1 stand at -60, 0 and 60.
    const float indent = packIndex == 0 ? 0 : packIndex <= 2 ? flights.boosterSpacing : flights.longRowIndent;
    Point start = rowMiddle - Point{indent, 0};
    for (const RefPtr<ShopPackBonusCfg>& bonus : pack->getBonusArray()) {
        // Skipped before the start moves on, so an entry without a booster leaves no gap in the
        // row.
        if (bonus->getBoostType() == BoostType::None) continue;
        Action* flight = nullptr;
        if (flights.boosterTarget) {
            // The captured reference keeps the bonus alive until its flight lands.
            const auto playPropEffect = [bonus, landed = flights.boosterLanded] {
                if (landed) landed(*bonus);
                playEffect(Sfx::BonusLife);
            };
            const Point side{1, flights.boostersDip ? -1.0f : 1.0f};
            flight = sequence(sineIn(swingTo(start, flights.boosterTarget(*bonus), side)), call(playPropEffect));
        }
        showGoods(scene, getPropArmatureName(bonus->getBoostType()), start)
            ->runAction(sequence(delay(1), flight, removeSelf()));
        start.x += flights.boosterSpacing;
    }
}

} // namespace

void PurchaseFlights::launch(Node* scene, ProductFlag product) const {
    const Point middle = winSize().center();
    // Products before FirstPack bring coins alone, which start at the middle. From FirstPack on,
    // the distance from it is the pack's index, and the goods start apart: coins upper left, lives
    // upper right, boosters below.
    if (product < ProductFlag::FirstPack) {
        flyCoins(*this, scene, middle);
        return;
    }
    const Point spread = resPoint({80, 100}, {160, 200});
    flyCoins(*this, scene, middle + Point{-spread.x, spread.y});
    flyLives(*this, scene, middle + spread);
    flyBoosters(*this, scene, toInt(product) - toInt(ProductFlag::FirstPack), middle - Point{0, spread.y});
}

void flyGiftCoins(Node* scene, Point from, Point to, const std::function<void()>& arrived) {
    // Control points at one and two thirds of the way make the curve a straight line flown at even
    // speed.
    const Point third = (to - from) / 3;
    for (int place = 0; place < kGiftCoins; ++place) {
        // Coins leave 0.1 s apart and fly for 0.8 s, so the tenth lands after 1.7 s, and it alone
        // calls `arrived`.
        const auto playCoinSound = [arrived, isLast = place == kGiftCoins - 1] {
            playEffect(Sfx::Coins);
            if (isLast) arrived();
        };
        Sprite* coin = ui::put(scene, kCoinFrame, from, kGiftZ);
        coin->setVisible(false);
        coin->runAction(sequence(delay(0.1f * place), show(),
                                 spawn(bezierTo(0.8f, from + third, to - third, to), scaleTo(0.8f, 0.7f)),
                                 call(playCoinSound), removeSelf()));
    }
}
