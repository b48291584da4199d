/*
 * Drives the offer to play on and the sale of boosters through taps, coins and faked video events.
 * The dialogs answer with codes that the stage collects: the offer gives 1 for playing on with
 * coins or free, 2 for too few coins, 3 for giving up and 4 for a finished video. The tests press
 * things twice, or at the wrong moment, to show that one choice counts once.
 */
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "tests/LevelPlay/Dialogs/LevelAlertStage.h"

using namespace engine;
using namespace korvane;
using namespace testing;

namespace {

constexpr const char* kPay = "OutOfBubbleButtonLayer/playon_on_pay.png";
constexpr const char* kVideo = "OutOfBubbleButtonLayer/playon_on_video.png";

class PlayOnOffer : public test::LevelAlertStage {
protected:
    // The free turn counts as used, so the offer costs coins unless a test says otherwise.
    PlayOnOffer() { user.setIsFailedBuyBoostsHelp(true); }

    RefPtr<OutOfBubbleLayer> openOffer() {
        const auto offer = open(OutOfBubbleLayer::createWithLevelDelegate(kLevel, true, 4, this, true));
        EXPECT_THAT(codes, Contains(0));
        codes.clear();
        return offer;
    }
};

TEST_F(PlayOnOffer, IsFreeOnceAndThenCostsAHundred) {
    user.setIsFailedBuyBoostsHelp(false);
    user.setCoin(99);
    openOffer();
    EXPECT_FALSE(find(kVideo));
    tap(kPay);
    EXPECT_THAT(codes, ElementsAre(1));
    EXPECT_EQ(user.getCoin(), 99);

    const auto offer = openOffer();
    tap(kPay);
    tap(kPay);
    EXPECT_THAT(codes, ElementsAre(2, 2));
    // The plus button turns the offer off until the coin shop has gone.
    tap("HeartBarLayer/add_on.png");
    // This makes 100, the exact price, yet the next tap stays silent while the offer is off.
    user.addCoin(1);
    tap(kPay);
    EXPECT_THAT(codes, ElementsAre(2, 2, 2));
    offer->setMenuTouchEnable(true);
    tap(kPay);
    EXPECT_THAT(codes, ElementsAre(2, 2, 2, 1));
    EXPECT_EQ(user.getCoin(), 0);
    EXPECT_FALSE(offer->getParent());
}

TEST_F(PlayOnOffer, OnlyItsOwnCompletedVideoPlaysOn) {
    const auto offer = openOffer();
    // While the shop is open, a finished video belongs to the shop and must not play on.
    shopOpen = true;
    KRVideoAdCallback::videoAdsCompleted({});
    shopOpen = false;

    java.answer("showVideoAd", true);
    tap(kVideo);
    // A running video blocks paying and leaving, and its dismissal without completion earns
    // nothing.
    tap(kPay);
    offer->exitItemCallBack();
    KRVideoAdCallback::videoAdsDidDismiss({});
    stage.wait(1);
    EXPECT_THAT(codes, IsEmpty());

    tap(kVideo);
    KRVideoAdCallback::videoAdsCompleted({});
    KRVideoAdCallback::videoAdsCompleted({});
    EXPECT_THAT(codes, ElementsAre(4));
    EXPECT_EQ(user.getWatchVideoForPlayOnTimes(), 1);
    EXPECT_EQ(user.getCoin(), GameUser::kStartCoins);
}

TEST_F(PlayOnOffer, AnyDismissedVideoGivesItsButtonsBack) {
    openOffer();
    java.answer("showVideoAd", true);
    tap(kVideo);
    tap(kPay);
    // Even with the shop open, the dismissal turns the buttons on again, or the pay tap below
    // would give no code.
    shopOpen = true;
    KRVideoAdCallback::videoAdsDidDismiss({});
    shopOpen = false;
    tap(kPay);
    EXPECT_THAT(codes, ElementsAre(1));
}

TEST_F(PlayOnOffer, GivesUpOnceAfterAVideoThatDidNotStart) {
    const auto offer = openOffer();
    java.answer("showVideoAd", false);
    tap(kVideo);
    tap(kClose);
    offer->exitItemCallBack();
    KRVideoAdCallback::videoAdsDidDismiss({});
    tap(kPay);
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(3));
}

using BoosterPurchase = test::LevelAlertStage;

TEST_F(BoosterPurchase, SellsAPackOnceToWhoeverCanPay) {
    const Prop* fire = user.getPropWithID(BoostType::Fire);
    const int price = fire->getPrice(3);
    const int owned = fire->getCount();
    user.setCoin(price - 1);
    const auto dialog = open(NewBuyBoosterAlert::createWithDelegateBoostID(this, BoostType::Fire, kLevel));
    tap(std::to_string(price));
    EXPECT_THAT(codes, ElementsAre(0));

    // With coins for two packs, the second tap could be paid for; the balance left shows that it
    // was not taken.
    user.setCoin(2 * price);
    java.takeCalls();
    tap(std::to_string(price));
    tap(std::to_string(price));
    dialog->closeAlertAction();
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(0, 3));
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(java.takeCalls(), Contains(HasSubstr("PropBuyFireBubble, [BuyX3], [Level57]")));

    // A fresh source reads what was saved, not the objects in memory.
    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getCoin(), price);
    EXPECT_EQ(saved.getGameUser()->getPropWithID(BoostType::Fire)->getCount(), owned + 3);
}

} // namespace
