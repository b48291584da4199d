/*
 * Plays small boards, written as rows of text, through a stage that drives a whole board, and
 * checks what is left: rows, score, falling bodies and furballs. Cells are numbered row by row,
 * eleven to a long row and ten to a short one, so 16 is the sixth cell of the second row and hangs
 * from 5 and 6. Each start begins a new board with fresh reports, which lets a table of cases
 * share one stage. Bodies go on falling after a landing, so final scores are read after settle.
 */
#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include "Board/Falling/BodySprite.h"
#include "tests/Board/BoardStage.h"

using test::BoardRows;
using test::BoardStage;
using enum BubbleColor;

namespace {

/// A body that falls straight down from a point of the screen, at first slowly: one at no speed at all lies still.
BodySprite* dropFrom(BoardStage& stage, engine::Point position, b2Vec2 velocity = {0, -1}) {
    Bubble* bubble = Bubble::createWithColorAndProps(Red);
    bubble->isDealClearNumber = true;
    bubble->setPosition(position);
    // The drop point reaches the body only through the bubble, so the position has to be set
    // before this call.
    BodySprite* body = stage.board().falling.createBubblePhysicsSprite(*bubble);
    body->getBody()->SetLinearVelocity(velocity);
    return body;
}

// With one red at 5 the shot at 16 makes a pair, and nothing bursts; with reds at 5 and 6 it makes
// three, worth 3 * 15 = 45. In the third case four burst for 60, and the three bubbles that hung
// from cell 4 by way of 14 drop. In the fourth a yellow at 3 holds 14 up.
TEST(Clearing, ThreeOfAColourBurstAndWhatHungFromThemDrops) {
    const struct {
        BoardRows before;
        int cell;
        BoardRows after;
        int burstScore;
        std::size_t falling;
    } cases[] = {
        {{"B . . . . R"}, 16, {"B . . . . R", " . . . . . R"}, 0, 0},
        {{"B . . . . R R"}, 16, {"B"}, 45, 0},
        {{"B . . . R R R", " . . . Y", ". . . # G"}, 16, {"B"}, 60, 3},
        {{"B . . Y R R R", " . . . Y"}, 16, {"B . . Y", " . . . Y"}, 60, 0},
        {{"B . . Yf Bf R R Gf"}, 16, {"B . . Yf B . . G"}, 45, 0},
        {{"B . . . R R R", " . . . Yf", ". . . G:22"}, 16, {"B"}, 60, 2},
    };
    BoardStage stage;
    for (const auto& [before, cell, after, burstScore, falling] : cases) {
        SCOPED_TRACE(testing::PrintToString(before));
        stage.start(before);
        stage.load(Red);
        stage.shootAt(cell);
        stage.waitForLanding();
        // Long enough for the burst to score, too short for a body to reach a barrel, so the score
        // can be compared exactly here.
        stage.wait(0.1f);
        EXPECT_EQ(stage.reports.score, burstScore);
        EXPECT_EQ(stage.board().falling.getPhysicsSprites().size(), falling);
        stage.settle();
        EXPECT_EQ(stage.rows(), after);
        // Only a lower bound, because the barrels pay by where a body happens to fall.
        EXPECT_GE(stage.reports.score, burstScore + 110 * static_cast<int>(falling));
    }
}

// The hollow bubble at 26 is all that holds the green at 37. The red flies through it and rests at
// 15, under 4 and 5.
TEST(Clearing, AShotPassesThroughHollowBubblesAndDropsWhatTheyHeld) {
    BoardStage stage;
    stage.start({". . . . # B", " . . . #", ". . . . # o", " . . . . . G"});
    stage.load(Red);
    stage.shoot(-1.5f);
    stage.settle();
    EXPECT_EQ(stage.rows(), (BoardRows{". . . . # B", " . . . # R", ". . . . #"}));
    EXPECT_GE(stage.reports.score, 10 + 105);
}

// Red at 16 matches one half of the bubble at 5, but two are too few to clear.
TEST(Clearing, AnUnclearedGroupForgetsTheHalfThatItMatched) {
    BoardStage stage;
    stage.start({". . . . . DRB"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.board().grid.at(5)->doubleClearColor, None);
}

// The shot takes the place of a plain bubble, a ring centre or an animal, which then counts; a
// chained bubble stays and the shot is lost.
TEST(Landing, OnAnOccupiedCellReplacesAllButAChain) {
    const struct {
        const char* before;
        const char* after;
        int animals;
    } cases[] = {{"A B", "A R", 0}, {"A )", "A R", 0}, {"A A", "A R", 1}, {"A B:22", "A B:22", 0}};
    BoardStage stage;
    for (const auto& [before, after, animals] : cases) {
        stage.start({before});
        stage.load(Red);
        stage.board().shot.fire(-22, {.guideBubbleIndex = 1});
        stage.settle();
        EXPECT_EQ(stage.rows(), BoardRows{after});
        EXPECT_EQ(stage.reports.animalsCounted, animals) << before;
        EXPECT_TRUE(stage.board().grid.getAroundBubbleDic().empty());
    }
}

// Cell 16 would hang from the red at 5 alone, as 6 is empty.
TEST(Landing, AShotWithNothingToHangFromDrops) {
    BoardStage stage;
    stage.start({"B . . . . R"});
    stage.load(Yellow);
    stage.shootAt(16);
    stage.step();
    // Cleared in flight, as by a blast that was due at the release.
    stage.board().clearing.clearAlone(*stage.board().grid.at(5));
    stage.settle();
    EXPECT_EQ(stage.rows(), BoardRows{"B"});
}

// Each play adds a third red to a pair. A bubble's points rise by 5 with each clear in a row,
// which makes 45 + 60 + 75 = 180.
TEST(Combo, RaisesThePointsAndBringsFurballsThatAMissSendsAway) {
    BoardStage stage;
    stage.start({"R R # R R # R R # # #"});
    stage.play(Red, 11);
    stage.play(Red, 14);
    stage.play(Red, 17);
    EXPECT_EQ(stage.reports.score, 3 * (15 + 20 + 25));
    PurBalls& furballs = stage.board().purBalls;
    EXPECT_EQ(furballs.count(PurBallKind::Green), 3);

    // With the three that the clears brought, this makes eleven additions.
    for (int clear = 0; clear < 8; ++clear) furballs.addOrUpgrade();
    EXPECT_EQ(furballs.count(PurBallKind::Purple), 4);
    EXPECT_EQ(furballs.count(PurBallKind::Yellow), 1);

    // Cell 19 touches only the stones at 8 and 9, so this shot clears nothing and ends the combo.
    stage.play(Red, 19);
    EXPECT_EQ(stage.board().combo.getComboTimes(), 0);
    EXPECT_EQ(furballs.count(PurBallKind::Yellow), 0);
    EXPECT_EQ(furballs.count(PurBallKind::Purple), 3);
}

TEST(Barrels, ScoreByWhereABodyFallsAndNotUnderADialog) {
    // The barrels add 100, 500, 1000, 500 and 100 from left to right to the body's own 5.
    const struct {
        float x;
        int points;
    } cases[] = {{50, 105}, {145, 505}, {240, 1005}, {335, 505}, {430, 105}};
    BoardStage stage;
    for (const auto& [x, points] : cases) {
        stage.start({"R"});
        dropFrom(stage, {x, 300});
        stage.layer().setIsAlertShow(true);
        stage.wait(2);
        EXPECT_EQ(stage.reports.score, 0);
        stage.layer().setIsAlertShow(false);
        stage.settle();
        EXPECT_EQ(stage.reports.score, points) << x;
    }
}

TEST(Barrels, AFurballRewardsEveryTouchAndABodyAtRestScoresAlone) {
    BoardStage stage;
    stage.start({"R"});
    for (int clear = 0; clear < 2 * PurBalls::kSlotCount; ++clear) stage.board().purBalls.addOrUpgrade();
    stage.wait(1);

    const engine::Point furball = engine::Point{125, 350} / 1.6f;
    // Held by a reference, because its score is read after the body has left the board.
    const engine::RefPtr<BodySprite> body = dropFrom(stage, furball + engine::Point{0, 60});
    stage.wait(0.3f);
    EXPECT_EQ(body->userData.bubbleScore, 5 + 50);
    // Dead on top of it, the bubble bounces until it lies still.
    stage.settle();
    EXPECT_GT(body->getPositionY(), furball.y);
    EXPECT_EQ(stage.reports.score, body->userData.bubbleScore);
}

TEST(Barrels, ABodyTossedWithNoSpeedScoresAloneWhereItIs) {
    BoardStage stage;
    stage.start({"R"});
    dropFrom(stage, {240, 300}, {0, 0});
    // The frame looks at the bodies right after the drops have made them, before the world moves them.
    stage.board().falling.update();
    EXPECT_EQ(stage.reports.score, 5);
    EXPECT_TRUE(stage.board().falling.empty());
}

} // namespace
