/*
 * Tests the bar that shows lives and coins, and the arithmetic that turns passing time into lives.
 * The clock is moved by hand and the bar is updated frame by frame, so each displayed value can be
 * worked out. The fixture is the bar's delegate: it records presses and supplies the coins already
 * set aside for boosters.
 */
#include <gmock/gmock.h>

#include "Dialogs/TopBar/LifeClock.h"
#include "Dialogs/TopBar/MainTopLayer.h"
#include "tests/Dialogs/DialogStage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TopBar : public test::DialogStage, public MainTopDelegate {
protected:
    MainTopLayer* addBar() {
        MainTopLayer* bar = stage.add(MainTopLayer::createWithStarFlagDelegate(false, this));
        bar->setAnchorPoint({0, 0});
        return bar;
    }

    void menuClickedMenuItem(Item item) override { pressed.push_back(item); }
    int getBeginBoostsCoins() override { return committed; }

    std::vector<Item> pressed;
    int committed = 0;
};

// A life is still missing for each 1800 seconds or part of them: 61 ahead means one, so 0 lives
// become 4. The player keeps what is more, as with 3601, where three would be missing but 3 lives
// stay. The time is then cut to what those lives need: with 2 lives, 20000 becomes 3 * 1800 =
// 5400.
TEST_F(TopBar, TimeBecomesLivesAndNeverTakesAny) {
    const struct {
        int lives, ahead, livesAfter, aheadAfter;
        const char* countdown;
    } cases[] = {{3, 3600, 3, 3600, "00:00"}, {3, 3599, 3, 3599, "29:59"},  {3, 1800, 4, 1800, "00:00"},
                 {3, 3601, 3, 3600, "00:00"}, {2, 20000, 2, 5400, "00:00"}, {0, 8999, 0, 8999, "29:59"},
                 {0, 61, 4, 61, "01:01"}};
    GameUser& user = gameUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, full in " << c.ahead);
        user.setCurrentLives(c.lives);
        user.setRefreshTime(clock.now + c.ahead);
        EXPECT_EQ(countdownText(refillLives(user)), c.countdown);
        EXPECT_EQ(user.getCurrentLives(), c.livesAfter);
        EXPECT_EQ(user.getRefreshTime() - clock.now, c.aheadAfter);
    }

    MainTopLayer* bar = addBar();
    // The last case left 61 seconds to go, so this fills the fifth life.
    clock.now += 61;
    bar->update(0);
    EXPECT_EQ(user.getCurrentLives(), 5);
    EXPECT_EQ(user.getRefreshTime(), 0);
    EXPECT_TRUE(find("HeartBarLayer/full_en.png"));

    user.setCurrentLives(8);
    bar->update(0);
    EXPECT_TRUE(find("8"));
}

TEST_F(TopBar, UnlimitedLivesShowTheirWindowUntilItCloses) {
    gameUser().addEndlessLifeTime(36001);
    MainTopLayer* bar = addBar();
    EXPECT_TRUE(find("10:00:01"));
    EXPECT_FALSE(find("HeartBarLayer/full_en.png"));

    clock.now += 36002;
    bar->update(0);
    EXPECT_FALSE(find("HeartBarLayer/endless_icon.png"));
    EXPECT_TRUE(find("HeartBarLayer/full_en.png"));
}

TEST_F(TopBar, CountsBoughtCoinsUpAndForgetsTheTargetAfterwards) {
    GameUser& user = gameUser();
    user.setCoin(163);
    user.setIsCoinPayBack(true);
    user.setCoinPayBack(63);
    MainTopLayer* bar = addBar();
    // The bought coins are held back at first: 163 - 63 = 100.
    EXPECT_TRUE(find("100"));

    user.setCoinPayBack(0);
    bar->refreshCoinWithPayCoin(0);
    // The count moves on every third update, by 12 while that fits and then by 1: 63 is five steps
    // of 12 and three of 1.
    for (const char* shown : {"112", "124", "136", "148", "160", "161", "162", "163"}) {
        for (int frame = 0; frame < 3; ++frame) bar->update(0);
        EXPECT_TRUE(find(shown)) << shown;
    }
    bar->update(0);
    EXPECT_FALSE(user.getIsCoinPayBack());

    // More is set aside than the player owns, and the bar stops at 0 instead of showing -337.
    committed = 500;
    bar->update(0);
    EXPECT_TRUE(find("0"));

    user.setIsCoinPayBack(true);
    user.setCoinPayBack(50);
    for (int frame = 0; frame < 9; ++frame) bar->update(0);
    EXPECT_TRUE(find("0")) << "no coin of the second purchase has landed";
}

TEST_F(TopBar, ATouchCountsOnlyWhereItBeganAndNeverSticks) {
    MainTopLayer* bar = addBar();
    stage.down(bar->getLifePoint());
    // Released over the other button, the touch counts for neither, and the taps that follow work
    // as usual.
    stage.up(bar->getCoinPoint());
    EXPECT_TRUE(pressed.empty());

    stage.tap(bar->getCoinPoint());
    stage.tap(bar->getLifePoint());
    tap("HeartBarLayer/add_on.png");
    // A disabled bar ignores the same tap, so the list ends with one press of this button.
    bar->setEnable(false);
    tap("HeartBarLayer/add_on.png");
    EXPECT_THAT(pressed, ElementsAre(Item::Coins, Item::Lives, Item::Coins));
}

} // namespace
