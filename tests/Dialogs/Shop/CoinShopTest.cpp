/*
 * Covers the coin shop from its list of rows to the gift for watched videos and the dialog after a
 * purchase. The rows are checked as plain data, the dialogs by pressing what they show and
 * comparing the codes sent to the fixture and the calls made to Java. Videos are played by posting
 * the notifications that would report them. Opening a dialog and waiting for it are separate
 * steps, because several tests act while it is still popping up or closing.
 */
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Dialogs/Shop/ShopVideoBonusAlert.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "engine/scene/View.h"
#include "tests/Dialogs/Shop/ShopFixture.h"

using namespace engine;
using namespace korvane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kWatch = "BuyCoinLayer/watch_button_on.png";
constexpr const char* kWatchMore = "ShopVideoBonusLayer/watch_button_on.png";
constexpr const char* kClaim = "AlertButton/exitbutton_on.png";

// The first number of the audience picks the collapsed rows: 2 gives packs 2 and 3 and items 4 and
// 5, while 5 stops at the last two items instead of going on to 7 and 8. The second flag turns the
// expanded packs round, and the third adds the video row.
TEST(ShopRows, FollowWhatThePlayerHasBought) {
    using enum ShopListState;
    const struct {
        ShopListState state;
        ShopAudience audience;
        const char* rows;
    } cases[] = {
        {Collapsed, {1, false, false}, "p1 p2 c3 c4 switch"},
        {Collapsed, {2, false, true}, "p2 p3 c4 c5 video switch"},
        {Collapsed, {5, true, false}, "p5 p6 c5 c6 switch"},
        {Expanded, {3, false, true}, "p1 p2 p3 p4 p5 p6 c1 c2 c3 c4 c5 c6 video switch"},
        {Expanded, {3, true, false}, "p6 p5 p4 p3 p2 p1 c1 c2 c3 c4 c5 c6 switch"},
    };
    for (const auto& [state, audience, expected] : cases) {
        std::string rows;
        for (const ShopRow& row : shopRows(state, audience)) {
            if (row.pack > 0) rows += "p" + std::to_string(row.pack) + " ";
            // A positive item is a product, a negative one the video, and zero means that the row
            // has none.
            if (row.item != 0) rows += row.item > 0 ? "c" + std::to_string(row.item) + " " : "video ";
            // No space follows this word, so the comparison also proves that the switch comes
            // last. A switch for the other state would add nothing and fail as well.
            if (row.moreLess == state) rows += "switch";
        }
        EXPECT_EQ(rows, expected);
    }
}

class CoinShopTest : public ShopFixture {
protected:
    void open() {
        shop = BuyCoinAlert::createWithDelegate(this, ShopLayerCode::Map);
        shop->setFrom("FromMap");
        shop->showInNode(stage.scene());
        stage.wait(1);
        // Taking the codes out here leaves each test with only those that follow the opening; the
        // Java calls are dropped for the same reason.
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(BuyCoinAlert::kShown));
        java.takeCalls();
    }

    RefPtr<BuyCoinAlert> shop;
};

TEST_F(CoinShopTest, AButtonBuysItsOwnProductUntilTheShopCloses) {
    open();
    press("$9.99");
    const auto calls = java.takeCalls();
    EXPECT_THAT(calls, Contains("purchaseProduct(com.pellory.tarnwick.coins4)"));
    EXPECT_THAT(calls, Contains(HasSubstr("event(CoinStore, [FromMap], [PressBuy_Coins3000_")));

    // The shop is still on the stage while it closes, so its buttons can be found and pressed, but
    // they must no longer buy or start a video.
    shop->closeAlertAction();
    shop->closeAlertAction();
    press("$9.99");
    press(kWatch);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(BuyCoinAlert::kClosing, kDismissed));
}

TEST_F(CoinShopTest, AButtonScrolledUnderTheBandCannotBePressed) {
    open();
    press("BuyCoinLayer/showmore_icon.png");
    const Node* price = find(stage.scene(), "$1.99");
    // Measured anew on each call, since the label moves with the list.
    const auto height = [&] { return price->convertToWorldSpace(price->getContentCenter()).y; };
    const float underStrip = winSize().height - 95;

    stage.down({200, 100});
    // World y grows upwards, so dragging up lifts the label in steps of 4 until it is 95 below the
    // top edge. The limit of 700 ends the loop if the list does not follow.
    for (float y = 100; height() < underStrip && y < 700; y += 4) stage.move({200, y});
    stage.wait(0.5f);
    stage.up({200, 100});
    // Makes sure that the list has stayed there after the finger was lifted; a tap elsewhere would
    // prove nothing.
    ASSERT_NEAR(height(), underStrip, 10);
    java.takeCalls();
    stage.tap(price);
    EXPECT_THAT(java.takeCalls(), Not(Contains(HasSubstr("purchaseProduct"))));
}

TEST_F(CoinShopTest, TheVideoRowComesWhenOneIsCachedAndGoesUntilMidnightOnceWatched) {
    // Answered before the shop opens, so that it begins without the row.
    java.answer("isVideoAdAvailable", false);
    open();
    EXPECT_FALSE(shows(kWatch));
    java.answer("isVideoAdAvailable", true);
    post(kNotificationVideoAdsDidCache);
    press(kWatch);
    EXPECT_THAT(java.takeCalls(), Contains("event(CoinStore, [FromMap], [WatchVideo])"));

    post(kNotificationVideoAdsCompleted);
    // Another cached video does not bring the row back, as one has been watched today. A further
    // completion is still counted, but under the other code.
    post(kNotificationVideoAdsDidCache);
    EXPECT_FALSE(shows(kWatch));
    post(kNotificationVideoAdsCompleted);
    EXPECT_THAT(codes, ElementsAre(BuyCoinAlert::kFirstVideoCompleted, BuyCoinAlert::kNextVideoCompleted));

    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getWatchShopVieoTimes(), 2);
    // The clock stands at noon, so midnight is twelve hours ahead.
    EXPECT_EQ(saved.getGameUser()->getShopVideoTime(), clock.now + 12 * 3600);
}

TEST_F(CoinShopTest, EitherVideoBringsTheGiftWhoseCoinsLandOnTheShopOnlyWhileItIsOpen) {
    // A layer of its own stands in for the scene, and the shop and its gifts are looked up on it.
    auto* scene = ui::put(stage.scene(), Layer::create(), {0, 0});
    const auto openShop = [&] {
        auto* opened = BuyCoinAlert::createWithDelegate(this, ShopLayerCode::Map);
        opened->showInNode(scene);
        stage.wait(1);
        return opened;
    };
    RefPtr<BuyCoinAlert> onScene = openShop();

    // A second video whose gift has gone opens a new one, which grants its first amount.
    ui::answerCoinShop(*scene, this, BuyCoinAlert::kNextVideoCompleted);
    RefPtr<ShopVideoBonusAlert> gift = ui::openDialog<ShopVideoBonusAlert>(*scene);
    ASSERT_TRUE(gift);
    const int delta = gift->getDeltaCoin();
    // The player starts with 200 coins, and the gift's amount is added as it opens, before any
    // claim.
    EXPECT_EQ(user.getCoin(), 200 + delta);

    // The coins land after the gift has gone.
    ui::flyGiftToShop(*scene, *gift, ShopVideoBonusAlert::kFirstClaim);
    gift->removeFromParent();
    // Dropping the last reference held here shows that the flying coins do not need the gift.
    gift.reset();
    stage.wait(2);
    EXPECT_TRUE(shows(std::to_string(200 + delta)));

    // And nothing lands on a shop that has closed meanwhile.
    ui::answerCoinShop(*scene, this, BuyCoinAlert::kFirstVideoCompleted);
    ui::flyGiftToShop(*scene, *ui::openDialog<ShopVideoBonusAlert>(*scene), ShopVideoBonusAlert::kFirstClaim);
    onScene->closeAlertAction();
    // With this reference gone the shop can be destroyed in mid-flight, and the landing has to
    // cope with finding none.
    onScene.reset();
    stage.wait(2);
    EXPECT_FALSE(ui::openDialog<BuyCoinAlert>(*scene));
}

using VideoGiftTest = ShopFixture;

TEST_F(VideoGiftTest, TwoVideosEarnTwentyCoinsAndNoMore) {
    const auto gift = pop(ShopVideoBonusAlert::create());
    EXPECT_THAT(gift->getDeltaCoin(), testing::AllOf(testing::Ge(6), testing::Le(10)));
    // Already saved although nothing has been claimed, so closing the game now would not lose the
    // coins.
    EXPECT_EQ(DataSource().getGameUser()->getCoin(), 200 + gift->getDeltaCoin());

    // The first video's dismissal, and the back key while the gift pops up.
    post(kNotificationVideoAdsDidDismiss);
    EXPECT_TRUE(gift->keyBackPressed());
    stage.wait(1);

    java.takeCalls();
    press(kWatchMore);
    // Neither this press nor the claim and the back key after it may act while the first press is
    // being answered; one video is shown.
    press(kWatchMore);
    press(kClaim);
    EXPECT_TRUE(gift->keyBackPressed());
    stage.wait(1);
    EXPECT_THAT(java.takeCalls(), Contains("showVideoAd()").Times(1));

    gift->reloadAlert();
    // A repeated report must not pay again. The second amount fills up to twenty: a first gift of
    // 8 is followed by 12, which makes 220 in all.
    gift->reloadAlert();
    EXPECT_EQ(DataSource().getGameUser()->getCoin(), 220);
    stage.wait(2);
    EXPECT_TRUE(shows(std::to_string(20 - gift->getDeltaCoin())));
    press(kClaim);
    press(kClaim);
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(ShopVideoBonusAlert::kFirstClaim, ShopVideoBonusAlert::kSecondClaim, kDismissed));
}

TEST_F(VideoGiftTest, ItsButtonsComeBackWhenAVideoFailsOrIsSkipped) {
    const auto gift = pop(ShopVideoBonusAlert::create());
    stage.wait(1);
    java.answer("showVideoAd", false);
    // The failed attempt leaves no video to offer, and the button returns only when one is
    // reported as cached.
    java.answer("isVideoAdAvailable", false);
    press(kWatchMore);
    stage.wait(1);
    EXPECT_TRUE(shows("ShopVideoBonusLayer/circle.png"));

    java.answer("showVideoAd", true);
    post(kNotificationVideoAdsDidCache);
    press(kWatchMore);
    stage.wait(1);
    EXPECT_THAT(java.takeCalls(), Contains("showVideoAd()").Times(2));
    // Dismissed without a completion, this video was skipped: the gift can be closed again and
    // pays no second amount.
    post(kNotificationVideoAdsDidDismiss);
    gift->keyBackPressed();
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(ShopVideoBonusAlert::kFirstClaim, kDismissed));
    EXPECT_EQ(user.getCoin(), 200 + gift->getDeltaCoin());
}

using PurchaseSuccessTest = ShopFixture;

TEST_F(PurchaseSuccessTest, ShowsTheProductAndReportsItOnce) {
    // Flags 2 to 7 are items, with the icon number one lower, and 8 to 13 are packs, with it seven
    // lower. The neighbours 1 and 14 have no icon.
    const std::pair<int, std::string> icons[] = {{1, ""},
                                                 {2, "ShopIconLayer/item_icon_1.png"},
                                                 {7, "ShopIconLayer/item_icon_6.png"},
                                                 {8, "ShopIconLayer/pack_icon_1.png"},
                                                 {13, "ShopIconLayer/pack_icon_6.png"},
                                                 {14, ""}};
    for (const auto& [flag, icon] : icons) {
        const auto alert = pop(PurchaseSuccessAlert::create(flag));
        EXPECT_EQ(alert->getIconName(), icon);
        // The back key is refused while the dialog pops up. Later it comes after the button, and
        // the flag is still sent once.
        EXPECT_FALSE(alert->keyBackPressed());
        stage.wait(1);
        press("AlertButton/btn_on_en.png");
        alert->keyBackPressed();
        stage.wait(1);
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(flag, kDismissed));
    }
}

} // namespace
