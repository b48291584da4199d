/*
 * Checks the rules of the player's account and of AppInfo: balances, refilling and unlimited
 * lives, the daily bonus, the video offers, the report of a new player's steps, and the prompts
 * for ratings and boosters. Tests set the state on the shared gameUser() or appInfo(), move a fake
 * clock or post a server time, and then ask for the status. Local time comes from the clock, but
 * the server's time is known only after a notification has brought it. Many cases sit one second
 * to either side of a limit.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Foundation/Save/DataSource.h"
#include "KRKit/Date/KRDate.h"
#include "KRKit/Date/KRDateKitHelper.h"
#include "engine/core/NotificationCenter.h"
#include "tests/Foundation/ClockAtNoon.h"
#include "tests/support/FakeJava.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr int kHour = 3600;
constexpr int kDay = GameUser::kSecondsPerDay;

class GameUserTest : public testing::Test {
protected:
    // With a video on offer by default, the status of an offer depends on the level, views and
    // times that a test sets.
    void SetUp() override { java.answer("isVideoAdAvailable", true); }

    void hearServerTime(double seconds) {
        NotificationCenter::shared().post(kNotificationKRDateKitDidLoadServerTime,
                                          KRDate::createWithSecondsSince1970(seconds));
    }

    // Members are built in this order, so the fake clock and Java stand before the fixture asks
    // for gameUser().
    test::ClockAtNoon clock;
    test::FakeJava java;
    GameUser& user = gameUser();
};

TEST_F(GameUserTest, BalancesNeitherGoNegativeNorWrap) {
    // A new player has 200 coins and 5 lives, so both calls take more than there is.
    user.useCoin(250);
    user.useLife(6);
    EXPECT_EQ(user.getCoin(), 0);
    EXPECT_EQ(user.getCurrentLives(), 0);
    EXPECT_FALSE(user.getPropWithID(BoostType::LongAim)->use());
    user.addCoin(INT_MAX);
    // A plain int sum would overflow here; the balance stops at kMaxCount instead.
    user.addCoin(INT_MAX);
    EXPECT_EQ(user.getCoin(), GameUser::kMaxCount);
}

// Refill time is 1800 s for each life below 5. One extra life makes 6, so the first spend leaves 5
// and no timer; two more leave 3, and the timer stands at 2 * 1800 = 3600 s.
TEST_F(GameUserTest, EachLifeBelowFullAddsARefillPeriod) {
    user.addLife(1);
    user.spendLifeOnLevel();
    EXPECT_EQ(user.getRefreshTime(), 0);
    user.spendLifeOnLevel();
    user.spendLifeOnLevel();
    EXPECT_EQ(user.getRefreshTime(), clock.now + kHour);
    // A day later the old timer has run out and the lives are full again, so this spend leaves one
    // life to refill: 1800 s.
    clock.now += kDay;
    user.spendLifeOnLevel();
    EXPECT_EQ(user.getRefreshTime(), clock.now + 1800);
}

// Unlimited time fills the lives and stops the refill timer. Adding the second hour just as the
// first ends gives noon plus two hours.
TEST_F(GameUserTest, UnlimitedLivesAddUpAndEndWhenTheClockLeavesTheWindow) {
    user.spendLifeOnLevel();
    user.addEndlessLifeTime(kHour);
    EXPECT_EQ(user.getCurrentLives(), 5);
    EXPECT_EQ(user.getRefreshTime(), 0);
    clock.now += kHour;
    user.addEndlessLifeTime(kHour);
    EXPECT_EQ(user.getEndlessLifeEndTime(), clock.kNoon + 2 * kHour);
    clock.now += kHour + 1;
    EXPECT_FALSE(user.checkWhetherShowEndlessLife());

    user.addEndlessLifeTime(kHour);
    EXPECT_EQ(user.getEndlessLifeEndTime(), clock.now + kHour);
    // One second before the window was opened: a clock turned back ends the unlimited lives as
    // well.
    clock.now -= 1;
    EXPECT_FALSE(user.checkWhetherShowEndlessLife());
}

// With the bonus due at now + 100, it can be collected from exactly that second on, and the row of
// days is reset from exactly one day later: 99 + 86400 is still in time, 100 + 86400 is not.
TEST_F(GameUserTest, TheDailyBonusFollowsTheServersClock) {
    EXPECT_FALSE(user.checkWhetherCollectDailyBonus());
    user.setDialyBonusTime(clock.now + 100);
    const struct {
        int serverAhead;
        bool collect, reset;
    } cases[] = {{99, false, false}, {100, true, false}, {99 + kDay, true, false}, {100 + kDay, true, true}};
    for (const auto& [serverAhead, collect, reset] : cases) {
        hearServerTime(clock.now + serverAhead);
        EXPECT_EQ(user.checkWhetherCollectDailyBonus(), collect) << serverAhead;
        EXPECT_EQ(user.checkWhetherResetDailyDays(), reset) << serverAhead;
    }
    // A failed request makes the server's time unknown again, so the bonus that was due a moment
    // ago cannot be collected. The daily layer may still open by itself, once the first game is
    // over.
    NotificationCenter::shared().post(kNotificationKRDateKitLoadServerTimeFailed);
    EXPECT_FALSE(user.checkWhetherCollectDailyBonus());
    EXPECT_FALSE(user.checkWhetherAutoPopDailyLayer());
    appInfo().setIsFirstInGame(false);
    EXPECT_TRUE(user.checkWhetherAutoPopDailyLayer());
}

// The offer needs the server's time before anything else. At the very second of the reset time it
// is ready and its views are back at 0.
TEST_F(GameUserTest, TheShopVideoComesBackAtItsResetTime) {
    EXPECT_EQ(user.checkStatusForVideoShop(), VideoForShopStatus::NoServerTime);
    hearServerTime(clock.now);
    user.resetInfoForVideoShop(2, clock.now + kHour);
    EXPECT_EQ(user.checkStatusForVideoShop(), VideoForShopStatus::CoolingDown);
    clock.now += kHour;
    EXPECT_EQ(user.checkStatusForVideoShop(), VideoForShopStatus::Ready);
    EXPECT_EQ(user.getWatchShopVieoTimes(), 0);
}

// Level 10 opens the offer, 10 views use up a day, and 300 s must pass between views. From noon,
// 13 hours ago is the evening before, so those 10 views no longer count; a view dated in the
// future counts as just seen.
TEST_F(GameUserTest, TheSpinVideoHasALevelAnAllowanceAndACoolDown) {
    using enum VideoForSpinStatus;
    const struct {
        int level, views, secondsAgo;
        VideoForSpinStatus status;
    } cases[] = {{9, 0, kHour, Locked},     {10, 10, kHour, NoViewsLeft}, {10, 10, 13 * kHour, Ready},
                 {10, 9, 299, CoolingDown}, {10, 9, 300, Ready},          {10, 1, -kHour, CoolingDown}};
    for (const auto& [level, views, secondsAgo, status] : cases) {
        user.setUnlockLevel(level);
        user.resetInfoForVedeoSpin(views, clock.now - secondsAgo);
        EXPECT_EQ(user.checkStatusForVideoSpin(), status) << views << " views, " << secondsAgo << " s ago";
    }
    clock.now += 300;
    java.answer("isVideoAdAvailable", false);
    EXPECT_EQ(user.checkStatusForVideoSpin(), NoVideo);
}

// The video is watched at 23:50. At 00:49:59 the day is new but the hour is not over; at 00:50
// both hold.
TEST_F(GameUserTest, ThePlayOnVideoNeedsANewDayAndAnHour) {
    clock.now += 12 * kHour - 600;
    user.resetInfoForVideoPlayOn(1, clock.now);
    clock.now += kHour - 1;
    EXPECT_FALSE(user.checkWhetherShowPlayOnVideo());
    clock.now += 1;
    EXPECT_TRUE(user.checkWhetherShowPlayOnVideo());
}

TEST_F(GameUserTest, TheFunnelReportsEachStepOnceAndInTurn) {
    NewUserReport& funnel = *user.getNewUserReport();
    java.takeCalls();
    // The second round must report nothing. Within the first, finishing level 3 is out of turn and
    // is passed over without upsetting the steps after it.
    for (int twice = 0; twice < 2; ++twice) {
        funnel.reportOnSplashLayer();
        funnel.reportStartLevel(1);
        funnel.reportFinishLevel(3);
        funnel.reportFinishLevel(1);
        funnel.reportOnMapLayer();
    }
    using testing::HasSubstr;
    EXPECT_THAT(java.takeCalls(),
                testing::ElementsAre("event(NewUser, [NewUserDetail], [NewUserEnter])", HasSubstr("[StartLevel1]"),
                                     HasSubstr("[FinishLevel1]"), HasSubstr("[MapFromLevel1]")));
    for (int level = 2; level <= 50; ++level) {
        // Asked before each level, so the funnel may end only with the return to the map after
        // level 50.
        EXPECT_FALSE(funnel.isFinished());
        funnel.reportStartLevel(level);
        funnel.reportFinishLevel(level);
        funnel.reportOnMapLayer();
    }
    EXPECT_TRUE(funnel.isFinished());
    DataSource::saveDataSource();
    // A finished report is not carried into the next start.
    EXPECT_FALSE(DataSource().getGameUser()->getNewUserReport());
}

// The count begins again after eleven starts, so start 16 is the fifth of the second round: 16 -
// 11 = 5.
TEST(AppInfo, AsksForARatingOnTheFifthAndTenthOfElevenStarts) {
    std::vector<int> asked;
    for (int start = 1; start <= 17; ++start) {
        appInfo().addStartGameTimes();
        if (appInfo().checkWhetherShowRateAlert()) asked.push_back(start);
    }
    EXPECT_THAT(asked, testing::ElementsAre(5, 10, 16));
}

// The one failure noted for 6 does not count towards 7. resetGuideData() restarts the count of
// four but not the number of suggestions, so 16 and 20 bring none.
TEST(AppInfo, SuggestsABoosterAfterEveryFourFailuresThreeTimesAtMost) {
    AppInfo& app = appInfo();
    app.addUseBoostHelpData(6);
    std::vector<int> suggested;
    for (int failure = 1; failure <= 20; ++failure) {
        app.addUseBoostHelpData(7);
        if (!app.checkWhetherShowUseBoostHelp(7)) continue;
        suggested.push_back(failure);
        app.resetGuideData();
    }
    EXPECT_THAT(suggested, testing::ElementsAre(4, 8, 12));
}

} // namespace
