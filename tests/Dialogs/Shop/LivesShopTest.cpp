/*
 * Checks the dialog that sells lives: what a refill costs, how it reacts to lives that arrive
 * meanwhile, and what its countdown shows. Time is moved by hand on the fixture's clock, followed
 * by an update.
 */
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "tests/Dialogs/Shop/ShopFixture.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kRefill = "AlertLayer/refill_button_on.png";
constexpr const char* kNoRefill = "AlertLayer/refill_button_disable.png";

class LivesShopTest : public ShopFixture {
protected:
    void open(int lives, const char* source) {
        user.setCurrentLives(lives);
        // Each missing life takes 1800 seconds, so with 3 lives the refill ends in 3600.
        user.setRefreshTime(clock.now + 1800 * (5 - lives));
        shop = BuyLivesAlert::createWithDelegate(this);
        shop->setFrom(source);
        shop->showInNode(stage.scene());
        stage.wait(1);
    }

    RefPtr<BuyLivesAlert> shop;
};

TEST_F(LivesShopTest, ARefillTakesAHundredCoinsOnceAndLetsTheLevelBegin) {
    open(0, "FromLevelBegin");
    user.setCoin(99);
    press(kRefill);
    EXPECT_EQ(user.getCurrentLives(), 0);

    user.setCoin(100);
    press(kRefill);
    // The button has changed to its disabled look, and pressing it must not take another hundred.
    press(kNoRefill);
    shop->closeAlertAction();
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(BuyLivesAlert::kNeedsCoins, BuyLivesAlert::kRefilled, BuyLivesAlert::kClosed));

    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getCoin(), 0);
    EXPECT_EQ(saved.getGameUser()->getCurrentLives(), 5);
    EXPECT_EQ(saved.getGameUser()->getRefreshTime(), 0);
}

TEST_F(LivesShopTest, LivesBoughtWhileItIsOpenEndTheRefill) {
    open(3, nullptr);
    press("$0.99");
    EXPECT_THAT(java.takeCalls(), Contains("purchaseProduct(com.pellory.tarnwick.lives)"));

    user.addLife(5);
    // The button still looks active at this point, so the press has to go by the eight lives and
    // not by the picture.
    press(kRefill);
    EXPECT_EQ(user.getCoin(), 200);
    EXPECT_EQ(user.getCurrentLives(), 8);
    EXPECT_THAT(codes, IsEmpty());
}

TEST_F(LivesShopTest, TheCountdownFollowsTheLives) {
    open(4, "FromMap");
    const auto showsAfter = [&](int seconds, const char* shown) {
        clock.now += seconds;
        shop->update(0);
        return shows(shown);
    };
    // A whole 1800 seconds shows as 00:00, and one second later 1799 are left, or 29:59.
    EXPECT_TRUE(showsAfter(0, "00:00"));
    EXPECT_TRUE(showsAfter(1, "29:59"));

    user.addLife(1);
    EXPECT_TRUE(showsAfter(0, "AlertLayer/full_title_en.png"));
    EXPECT_FALSE(shows("29:59"));
    EXPECT_TRUE(shows(kNoRefill));
    user.addLife(5);
    EXPECT_TRUE(showsAfter(0, "10"));

    // 7509 seconds are 2 hours, 5 minutes and 9 seconds. With 243 left the hours disappear, and
    // 244 more go one second past the end.
    user.addEndlessLifeTime(7509);
    EXPECT_TRUE(showsAfter(0, "2:05:09"));
    EXPECT_TRUE(showsAfter(7509 - 243, "04:03"));
    EXPECT_TRUE(showsAfter(244, "AlertLayer/full_title_en.png"));
}

} // namespace
