/*
 * Covers the ways out of a paused level and what they do to the life paid for it. The pause dialog
 * reports 1 for a restart and 2 for home, but home after a shot asks the stage to show the exit
 * question instead. Quitting from that question leads to the map.
 */
#include "LevelPlay/Dialogs/ExitGameAlert.h"
#include "LevelPlay/Dialogs/PauseGameAlert.h"
#include "tests/LevelPlay/Dialogs/LevelAlertStage.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kRestart = "PauseLayer/restart_on.png";
constexpr const char* kHome = "PauseLayer/home_on.png";

using PauseDialog = test::LevelAlertStage;

TEST_F(PauseDialog, LeavingBeforeTheFirstShotGivesBackTheLifeThatWasPaid) {
    // Restart at 3 lives without a shot gives 4 and moves the refill from 10000 to 8200. At 5
    // lives the life is added but the time stays. After a shot, or when the level began under
    // unlimited lives, nothing is given back.
    const struct {
        const char* button;
        int lives;
        bool shot, startedUnlimited;
        int livesAfter, refillShift;
    } cases[] = {{kRestart, 3, false, false, 4, -1800},
                 {kHome, 4, false, false, 5, -1800},
                 {kHome, 5, false, false, 6, 0},
                 {kRestart, 3, true, false, 3, 0},
                 {kHome, 3, false, true, 3, 0}};
    for (const auto& c : cases) {
        codes.clear();
        user.setCurrentLives(c.lives);
        user.setRefreshTime(10000);
        user.setIsInGameHaveEndless(c.startedUnlimited);
        lifeAtStake = c.shot;
        const auto dialog = open(PauseGameAlert::createWithDelegate(this));
        tap(c.button);
        tap(c.button);
        EXPECT_THAT(codes, ElementsAre(c.button == kRestart ? 1 : 2));
        EXPECT_EQ(user.getCurrentLives(), c.livesAfter);
        EXPECT_EQ(user.getRefreshTime(), 10000 + c.refillShift);
        dialog->removeFromParent();
    }
}

TEST_F(PauseDialog, HomeAfterAShotAsksFirstAndComesBack) {
    lifeAtStake = true;
    const auto pause = open(PauseGameAlert::createWithDelegate(this));
    tap(kHome);
    // The stage only notes the request, so the test opens the question itself.
    const auto question = open(ExitGameAlert::createWithDelegate(this));
    stage.tap(Point{10, 10});
    // The outside tap and this call both ask to close, but only one false is noted.
    question->closeAlertAction();
    EXPECT_THAT(exitRequests, ElementsAre(true, false));
    EXPECT_TRUE(backKeyOn);

    pause->showWhenExitFade();
    stage.wait(1);
    pause->keyBackClickAction();
    pause->keyBackClickAction();
    stage.wait(1);
    EXPECT_EQ(dismissals, 2);
    EXPECT_THAT(codes, IsEmpty());
    EXPECT_THAT(arrivals, IsEmpty());
}

TEST_F(PauseDialog, QuittingKeepsTheLifeSpent) {
    user.setCurrentLives(3);
    open(ExitGameAlert::createWithDelegate(this));
    tap("AlertButton/exitbutton_quit_on.png");
    EXPECT_THAT(arrivals, ElementsAre(Arrival{MainMenuAlertType::Plain, kLevel}));
    EXPECT_EQ(user.getCurrentLives(), 3);
}

} // namespace
