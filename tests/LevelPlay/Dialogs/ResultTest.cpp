/*
 * Tests the score counter alone, then the result dialog after a won or lost level. The dialog
 * counts the score up through update, leaves for the map through the router, or reports a retry as
 * a code: 1 to start, 2 for no lives. A departure or start goes through once, even when it is
 * asked for twice.
 */
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "tests/LevelPlay/Dialogs/LevelAlertStage.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kGoOn = "AlertButton/button_on.png";

class ResultDialog : public test::LevelAlertStage {
protected:
    RefPtr<GameOverLayer> openResult(GameStatus status, int level = kLevel) {
        return open(GameOverLayer::createWithLevelStatus(level, status, 4567, status == GameStatus::Won, this));
    }
};

TEST(ScoreCounter, EndsOnTheScoreExactlyAndSoon) {
    const std::pair<int, const char*> cases[] = {{0, "0"},        {7, "7"},        {95, "95"},         {999, "999"},
                                                 {1000, "1,000"}, {1205, "1,205"}, {120050, "120,050"}};
    for (const auto& [score, text] : cases) {
        ScoreCounter counter(score);
        // Advancing past the end must leave the text alone; 120050 also needs the zero kept in its
        // second group.
        for (int frame = 0; frame < 400; ++frame) counter.advance();
        EXPECT_EQ(counter.getText(), text);
    }
}

TEST_F(ResultDialog, ShowsTheStarsEarnedAndTheRecordOnlyAfterTheCount) {
    // The stars come from the level just played; the 3 saved earlier must not show.
    stars = 2;
    user.getLevelStarDic()->setString(std::to_string(kLevel), "3");
    const auto dialog = openResult(GameStatus::Won);
    stage.wait(2);
    EXPECT_TRUE(find("AlertButton/star_2.png"));
    EXPECT_FALSE(find("AlertButton/star_3.png"));

    // The loop stops on the update that shows the full score, before the record picture; the next
    // update adds that. Time 0 works since the count moves by calls.
    for (int frame = 0; frame < 400 && !find("4,567"); ++frame) dialog->update(0);
    EXPECT_FALSE(find("GameSuccessLayer/newrecord_en.png"));
    dialog->update(0);
    EXPECT_TRUE(find("GameSuccessLayer/newrecord_en.png"));
}

TEST_F(ResultDialog, LeavesOnceForTheRightPlaceOnTheMap) {
    using enum MainMenuAlertType;
    // A win leads to the next level, 5 to 6, and 10 to 11 with a booster unless replayed. A loss,
    // or a win on 325, goes back with 0.
    const struct {
        GameStatus status;
        int level;
        bool replayed;
        Arrival arrival;
    } cases[] = {{GameStatus::Failed, 5, false, {Plain, 0}},          {GameStatus::Won, 5, false, {LevelUnlocked, 6}},
                 {GameStatus::Won, 10, false, {BoosterUnlocked, 11}}, {GameStatus::Won, 10, true, {LevelReplayed, 11}},
                 {GameStatus::Won, 325, false, {Plain, 0}},           {GameStatus::Won, 325, true, {Plain, 0}}};
    for (const auto& [status, level, replayed, arrival] : cases) {
        arrivals.clear();
        const auto dialog = openResult(status, level);
        dialog->setIsBeforeLevel(replayed);
        tap(status == GameStatus::Won ? kGoOn : kClose);
        dialog->closeAlertAction();
        EXPECT_THAT(arrivals, ElementsAre(arrival)) << level;
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialog, RetryPaysOnceAndOnlyWhenAllCanBePaid) {
    const int price = user.getPropWithID(BoostType::LongAim)->getPrice(1);
    user.setCoin(price);
    // The coins cover the booster but there is no life, so code 2 comes and the second tap finds
    // the buttons off.
    user.setCurrentLives(0);
    const auto dialog = openResult(GameStatus::Failed);
    tap("LevelBoostsLayer/boosts_line_on.png");
    tap(kGoOn);
    tap(kGoOn);
    EXPECT_THAT(codes, ElementsAre(2));

    // The lives were refilled with the booster's coins.
    user.setCurrentLives(5);
    user.setCoin(price - 1);
    dialog->setButtonEnable(true);
    // One coin short, the tap must not take the life first.
    tap(kGoOn);
    EXPECT_EQ(user.getCurrentLives(), 5);

    user.setCoin(2 * price);
    shopOpen = true;
    tap(kGoOn);
    EXPECT_THAT(codes, ElementsAre(2, 3));
    shopOpen = false;
    tap(kGoOn);
    tap(kGoOn);
    EXPECT_THAT(codes, ElementsAre(2, 3, 1));
    // One start: a life from 5 to 4, and one price out of two.
    EXPECT_EQ(user.getCurrentLives(), 4);
    EXPECT_EQ(user.getCoin(), price);
    EXPECT_TRUE(dialog->getChoosedBoostsDic()->contains("1"));
}

} // namespace
