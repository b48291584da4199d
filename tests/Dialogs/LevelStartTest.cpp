/*
 * Plays the dialogs around the start of a level with simulated taps and checks what the player is
 * charged, which codes reach the delegate and what is asked of the Java side. A level of the
 * shared configuration is rewritten in place, then a dialog is opened on its number with the
 * fixture as delegate. Buttons are found by the frame they show, so a booster answers to one frame
 * before it is chosen and to another after.
 */
#include <gmock/gmock.h>

#include "Dialogs/Boosters/BoostsHelpAlert.h"
#include "Dialogs/Boosters/UnlockBoosterAlert.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/LevelStart/LevelDesLayer.h"
#include "tests/Dialogs/DialogStage.h"

using namespace engine;
using namespace korvane;
using namespace testing;

namespace {

constexpr const char* kPlay = "AlertButton/button_on.png";
constexpr const char* kAim = "LevelBoostsLayer/boosts_line_on.png";
constexpr const char* kChosenAim = "LevelBoostsLayer/boosts_line_down.png";
constexpr const char* kFiveMore = "LevelBoostsLayer/boosts_more_on.png";

class LevelStart : public test::DialogStage {
protected:
    // The returned reference leads into the shared configuration, which matters because the dialog
    // is given only the level's number. Each call writes all three settings, since an earlier one
    // may have left other values on the same level.
    static LevelCfg& plainLevel(int number, int helpStep = 0, GameMode mode = GameMode::Bubble) {
        LevelCfg& level = *GameConfig::sharedGameConfig()->getLevelCfgWithLevel(number);
        level.setIsHardMode(false);
        level.setHelpStep(helpStep);
        level.setGameMode(mode);
        return level;
    }

    RefPtr<BeginBubbleAlert> openStart(const LevelCfg& level, FromType source = FromType::Map) {
        return open(BeginBubbleAlert::createWithLevelAndDelegate(level.getLevel(), this, source));
    }

    GameUser& user = gameUser();
    const int aimPrice = user.getPropWithID(BoostType::LongAim)->getPrice(1);
};

TEST_F(LevelStart, PlayPaysOnceForTheLifeAndWhatIsChosen) {
    user.setCoin(aimPrice + 7);
    const auto dialog = openStart(plainLevel(16));
    tap(kAim);
    tap(kChosenAim);
    EXPECT_EQ(dialog->getBoostsCoin(), 0);
    tap(kAim);
    // The long aim leaves 7 coins, too few for this one: the total stays at aimPrice, and the 3
    // among the codes below is the answer.
    tap(kFiveMore);
    EXPECT_EQ(dialog->getBoostsCoin(), aimPrice);

    java.takeCalls();
    tap(kPlay);
    // This tap and the close come when the start is already under way, so 2 and 4 are sent once
    // and nothing is dismissed.
    tap(kPlay);
    dialog->closeAlertAction();
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(3, 2, 4));
    EXPECT_EQ(dismissals, 0);
    EXPECT_THAT(dialog->getChoosedBoostsDic()->keys(), ElementsAre("1"));
    EXPECT_EQ(dialog->getBoostsCoin(), 0) << "the top bar would take them off twice";
    EXPECT_THAT(java.takeCalls(), ElementsAre("startLevel(Level_16)", StartsWith("buy(LongAim"),
                                              StartsWith("use(LongAim"), "event(Boosters, [LongAim], [Level_16])"));

    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getCoin(), 7);
    EXPECT_EQ(saved.getGameUser()->getCurrentLives(), 4);
    // One of five lives is gone, and a life takes 1800 seconds to return.
    EXPECT_EQ(saved.getGameUser()->getRefreshTime(), clock.now + 1800);
}

TEST_F(LevelStart, NothingIsSpentUntilThereAreBothALifeAndTheCoins) {
    user.setCurrentLives(0);
    const auto dialog = openStart(plainLevel(16));
    tap(kAim);
    tap(kPlay);
    tap(kPlay);
    EXPECT_THAT(codes, ElementsAre(7));

    user.setCurrentLives(5);
    user.setCoin(aimPrice - 1);
    // The 7 left the menu switched off, which is why the second tap on play sent nothing. Without
    // this call the next one would be lost too.
    dialog->setMenuEnable();
    tap(kPlay);
    EXPECT_THAT(codes, ElementsAre(7, 3));
    EXPECT_EQ(user.getCurrentLives(), 5);
    EXPECT_EQ(user.getCoin(), aimPrice - 1);

    user.addEndlessLifeTime(60);
    // Dropping the booster brings the price to zero, so the missing coin no longer matters, and
    // the endless window spares the five lives.
    tap(kChosenAim);
    tap(kPlay);
    EXPECT_THAT(codes, ElementsAre(7, 3, 2, 4));
    EXPECT_EQ(user.getCurrentLives(), 5);
    EXPECT_TRUE(user.getIsInGameHaveEndless());
}

TEST_F(LevelStart, TheTutorialBoosterIsFreeAndStaysChosen) {
    user.setCoin(0);
    const auto dialog = openStart(plainLevel(10, 10));
    EXPECT_THAT(helpSteps, ElementsAre(10));
    tap(kAim);
    // On a paid booster this tap would undo the choice, as in the first test; the tutorial's stays
    // under key 1.
    tap(kChosenAim);
    java.takeCalls();
    tap(kPlay);
    EXPECT_THAT(codes, ElementsAre(1, 2, 4));
    EXPECT_THAT(dialog->getChoosedBoostsDic()->keys(), ElementsAre("1"));
    EXPECT_THAT(java.takeCalls(), ElementsAre("startLevel(Level_10)"));
}

TEST_F(LevelStart, NoTutorialPageWithoutItsFreeBoosterOrAwayFromTheMap) {
    openStart(plainLevel(10, 10, GameMode::Time));
    EXPECT_TRUE(find("LevelBoostsLayer/boosts_time_on.png"));
    openStart(plainLevel(16, 15));
    EXPECT_FALSE(find("LevelBoostsLayer/free_en.png"));
    openStart(plainLevel(15, 15), FromType::Level);
    EXPECT_TRUE(find("LevelBoostsLayer/free_en.png"));
    EXPECT_THAT(helpSteps, IsEmpty());
}

TEST_F(LevelStart, ComesBackFromTheHelpAndClosesOnceWithoutSpending) {
    const auto dialog = openStart(plainLevel(16));
    tap(kAim);
    tap("LevelBoostsLayer/boosts_des.png");
    // Play is dead while the help is up, so 6 stays the only code until showWhenLevelAlertClose
    // brings the dialog back.
    tap(kPlay);
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(6));
    dialog->showWhenLevelAlertClose();
    stage.wait(1);
    EXPECT_TRUE(backKeyOn);

    tap("AlertButton/close.png");
    dialog->closeAlertAction();
    tap(kPlay);
    stage.wait(1);
    EXPECT_EQ(dismissals, 1);
    // The long aim was still chosen at the close, but coins leave only when play goes through.
    EXPECT_EQ(user.getCoin(), GameUser::kStartCoins);
    EXPECT_EQ(user.getCurrentLives(), 5);
}

TEST_F(LevelStart, RepeatedFailurePicksASuggestedBoosterThatCanBeChosen) {
    LevelCfg& level = plainLevel(15);
    level.setGuideBoosts({BoostType::Fire, BoostType::FullEnergy, BoostType::FiveMoreShots, BoostType::LongAim});
    const auto dialog = openStart(level);
    for (int failures = 1; failures <= 4; ++failures) {
        appInfo().addUseBoostHelpData(15);
        dialog->checkGuideBoostId();
        // Three failures suggest nothing. On the fourth, Fire and FullEnergy are passed over, and
        // FiveMoreShots wins over LongAim because it stands earlier in the list.
        EXPECT_EQ(dialog->getGuideBoostID(), failures < 4 ? BoostType::None : BoostType::FiveMoreShots);
    }
}

TEST_F(LevelStart, TheDescriptionFollowsTheMode) {
    plainLevel(3, 0, GameMode::Time).setBubbleOrTime(75);
    open(LevelDesLayer::createWithDelegateLevel(this, 3));
    EXPECT_TRUE(find("LevelDesLayer/seconds_en.png"));
    EXPECT_TRUE(find("75"));
}

TEST_F(LevelStart, EveryPanelHasItsArtInEveryLanguageAndLeavesOnce) {
    int opened = 0;
    // Closing twice must add one dismissal. Comparing with a running count also catches a late
    // second one when the next panel is visited.
    const auto visit = [&](auto* created) {
        const auto dialog = open(created);
        EXPECT_TRUE(backKeyOn);
        dialog->closeAlertAction();
        dialog->closeAlertAction();
        stage.wait(0.6f);
        EXPECT_EQ(dismissals, ++opened);
    };
    for (const LanguageNames& language : kLanguages) {
        KRLanguageHelper::setCurrentLanguage(language.type);
        for (GameMode mode : {GameMode::Bubble, GameMode::Time, GameMode::Dragon}) {
            plainLevel(15, 15, mode).setIsHardMode(mode == GameMode::Time);
            visit(BeginBubbleAlert::createWithLevelAndDelegate(15, this, FromType::Map));
            visit(LevelDesLayer::createWithDelegateLevel(this, 15));
        }
        visit(BoostsHelpAlert::createWithDelegate(this, BoostsHelpAlert::Type::Start));
        auto* inLevel = BoostsHelpAlert::createWithDelegate(this, BoostsHelpAlert::Type::InLevel);
        inLevel->initGameInAlert();
        visit(inLevel);
        visit(UnlockBoosterAlert::createWithDelegateAndBoostID(BoostType::Fire, this));
    }
}

} // namespace
