/*
 * Follows whole levels from the opening to the reported win or loss, and checks that exactly one
 * end is reported, at the right moment, whatever is still falling or being counted. The stage
 * plays shots and collects the reports, which begin afresh with each start; tests then change the
 * shot count or free the animals in between to reach the narrow moments. Further tests cover how
 * far the page lifts a long board, how colours are shifted when a level is laid out, malformed
 * levels, and what a board leaves behind when it is replaced halfway through a clear.
 */
#include <gtest/gtest.h>

#include <set>

#include "Foundation/Config/LevelCfg.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/Board/BoardStage.h"

using namespace engine;
using test::BoardRows;
using test::BoardStage;
using enum BubbleColor;

namespace {

// The three reds score 45, and each spare shot at least 110: with 8 shots, seven are left over,
// for at least 45 + 770 = 815. With a single shot there is no bonus to fire, and the win must come
// all the same.
TEST(LevelFlow, AClearedBoardFiresItsSpareShotsAndIsWonOnce) {
    BoardStage stage;
    for (const int shots : {1, 8}) {
        stage.start({". . . . . R R"}, {.shots = shots});
        stage.play(Red, 16);
        // Time enough for a second win to show up, if one were to be reported late.
        stage.wait(3);
        EXPECT_EQ(stage.reports.wins, 1);
        EXPECT_EQ(stage.reports.losses, 0);
        EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 0);
        EXPECT_FALSE(stage.layer().getReadyBubble());
        EXPECT_GE(stage.reports.score, 45 + 110 * (shots - 1));
    }
}

// Seven shots are left when the board clears, and the bonus fires just these. Raising the count to
// 30 therefore leaves 23, and lowering it to 1 stops it at 0 and not below.
TEST(LevelFlow, TheBonusEndsWithItsLastShotWhateverTheCountIs) {
    BoardStage stage;
    for (const int changedTo : {1, 30}) {
        stage.start({". . . . . R R"}, {.shots = 8});
        stage.load(Red);
        stage.shootAt(16);
        stage.waitForLanding();
        stage.layer().setBubbleTimeNumber(changedTo);
        stage.settle();
        EXPECT_EQ(stage.reports.wins, 1);
        EXPECT_EQ(stage.layer().getBubbleTimeNumber(), std::max(0, changedTo - 7));
    }
}

// The last shot clears the reds but leaves the blue at 0, so the level is lost, though not before
// the yellow from 14 has come down.
TEST(LevelFlow, TheLossWaitsForFallingBodiesAndPlayingOnTakesItBack) {
    BoardStage stage;
    stage.start({"B . . . R R R", " . . . Y"}, {.shots = 1});
    stage.load(Red);
    stage.shootAt(16);
    stage.waitForLanding();
    stage.wait(0.5f);
    EXPECT_FALSE(stage.board().falling.empty());
    EXPECT_EQ(stage.reports.losses, 0);
    stage.settle();
    EXPECT_EQ(stage.reports.losses, 1);
    EXPECT_EQ(stage.layer().getGameStatus(), GameStatus::Failed);

    // Blue at 1 only makes a pair with 0, and the level is lost a second time. Blue at 11 touches
    // both, clears the board and wins.
    for (const int cell : {1, 11}) {
        // The new shot has to be in the count before play goes on.
        stage.layer().setBubbleTimeNumber(1);
        stage.layer().doPlayOnInitBubble();
        stage.wait(1);
        stage.play(Blue, cell);
    }
    EXPECT_EQ(stage.reports.losses, 2);
    EXPECT_EQ(stage.reports.wins, 1);
}

TEST(LevelFlow, ABubbleLeftOverInTheShooterIsShotOnlyWhenShotsAreGained) {
    BoardStage stage;
    // Six rows of stones keep the level from being won when the reds go. The red at 79 joins 67
    // and 68, and the yellow at 77 falls.
    BoardRows rows(6, "# # # # # # # # # #");
    rows.insert(rows.end(), {". . . . R R", " . . . Y"});
    for (const bool gainsShot : {false, true}) {
        stage.start(rows, {.shots = 2});
        // The level starts with two shots, and then the count drops to one. The shot uses that up,
        // so the next bubble sits in the shooter with no shot left for it.
        stage.layer().setBubbleTimeNumber(1);
        stage.load(Red);
        stage.shootAt(79);
        stage.wait(0.3f);
        ASSERT_TRUE(stage.layer().getReadyBubble());
        EXPECT_FALSE(stage.board().aim.canAim());
        if (gainsShot) {
            stage.layer().setBubbleTimeNumber(1);
            stage.board().shot.bubbleAddCallBack();
        }
        stage.settle();
        EXPECT_EQ(stage.board().aim.canAim(), gainsShot);
        EXPECT_EQ(stage.reports.losses, gainsShot ? 0 : 1);
    }
}

TEST(LevelFlow, AWinInTheMomentBeforeTheLossIsReportedTakesItsPlace) {
    BoardStage stage;
    stage.start({"B . . . A"}, {.shots = 1});
    stage.shoot(30);
    stage.waitForLanding();
    // By now the flow holds the loss as reported, but the stage's reports have yet to receive it.
    // The assertion makes sure that the win really falls into this gap.
    stage.step(2);
    ASSERT_TRUE(stage.board().flow.isLossReported());
    stage.layer().animalSaveComplete();
    stage.settle();
    EXPECT_EQ(stage.reports.losses, 0);
    EXPECT_EQ(stage.reports.wins, 1);
}

// A board taller than the window hangs partly above it. When the level is won, what falls from up there is shut out
// of the barrels by the ceiling, so it scores its own points at once: the level ends, and a taller screen, which shows
// more of the board, scores more for the same win.
TEST(LevelFlow, WhatHangsAboveTheWindowAtAWinScoresWithoutABarrel) {
    BoardRows rows(12, "B B B B B B B B B B B");
    rows.emplace_back(". . . . . A");
    std::vector<int> scores;
    // The width stays the same, so only the height can account for the difference in score.
    for (const Size frame : {Size{768, 1280}, Size{768, 1536}}) {
        BoardStage stage(frame);
        stage.start(rows, {.shots = 1});
        stage.layer().animalSaveComplete();
        stage.settle();
        EXPECT_EQ(stage.reports.wins, 1) << frame.height;
        EXPECT_TRUE(stage.board().falling.empty()) << frame.height;
        scores.push_back(stage.reports.score);
    }
    EXPECT_LT(scores[0], scores[1]);
}

// Red at 3 clears 1 to 3 and drops the animal at 12; blue at 7 clears 7 to 9 and drops the one at
// 19. The stone and the greens that remain do not stand in the way of the win.
TEST(LevelFlow, FreeingTheLastAnimalWinsEvenWithTheLastShot) {
    BoardStage stage;
    for (const int shots : {2, 7}) {
        stage.start({"G R R . . # . . B B G", " . A . . . . . . A"}, {.shots = shots});
        stage.play(Red, 3);
        EXPECT_EQ(stage.reports.animalsCounted, 1);
        EXPECT_EQ(stage.reports.wins, 0);
        EXPECT_EQ(stage.reports.lowShotWarnings, 0);
        stage.play(Blue, 7);
        EXPECT_EQ(stage.reports.animalsCounted, 2);
        EXPECT_EQ(stage.reports.wins, 1);
        EXPECT_EQ(stage.reports.losses, 0);
        // Out of 7 shots, the first leaves 6 and brings no warning, and the second leaves 5 and
        // brings the only one. A level that starts with 2 never warns.
        EXPECT_EQ(stage.reports.lowShotWarnings, shots == 7);
        EXPECT_EQ(stage.rows(), BoardRows{});
    }
}

// One generator per seed makes both the board and the angles, so a failing seed can be played
// again exactly. Even seeds give boards without animals, odd ones boards with animals and stones.
TEST(LevelFlow, RandomPlayRestsAfterEveryShotAndEndsExactlyOnce) {
    BoardStage stage;
    int wins = 0;
    for (long seed = 1; seed <= 24; ++seed) {
        Random random(seed);
        const std::string kinds = seed % 2 == 0 ? "RRRBBBo" : "RRRRBBBBA#";
        BoardRows rows(2 + seed % 12);
        for (std::size_t line = 0; line < rows.size(); ++line) {
            for (std::size_t cell = 0; cell < 11 - line % 2; ++cell)
                rows[line] += {' ', kinds[random.lrand48() % kinds.size()]};
        }
        stage.start(rows, {.shots = 25, .seed = seed});
        // A failed expectation does not leave the test by itself, so the loop checks for one and
        // cannot run on after it.
        while (stage.reports.wins + stage.reports.losses == 0 && !HasFailure()) {
            ASSERT_TRUE(stage.board().aim.canAim()) << seed;
            stage.shoot(random.nextDouble() * 140 - 70);
            stage.settle();
        }
        stage.wait(3);
        ASSERT_EQ(stage.reports.wins + stage.reports.losses, 1) << seed;
        wins += stage.reports.wins;
    }
    // The sample has to contain both wins and losses, or one of the two ends would go untested.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 24);
}

// Eight rows fit above the shooter, so eleven rows lift the page by 3. Blue at 120 opens a twelfth
// row and makes it 4. Red at 111 then clears 109 to 111, the blue loses its hold, and the ten rows
// left need only 2.
TEST(Page, KeepsTheLowestRowJustAboveTheShooter) {
    BoardStage stage;
    BoardRows rows(10, "# # # # # # # # # #");
    rows.push_back(". . . . R R");
    stage.start(rows);
    const BubblePage& page = stage.board().page;
    const auto expectLift = [&](int steps) {
        EXPECT_EQ(page.getMoveStep(), steps);
        EXPECT_NEAR(page.getLift(), steps * stage.board().metrics.rowPitch(), 0.01);
    };
    expectLift(3);
    EXPECT_FALSE(stage.board().grid.at(0)->isVisible());
    EXPECT_EQ(stage.board().grid.at(109)->getScale(), 1);

    stage.play(Blue, 120);
    expectLift(4);
    stage.play(Red, 111);
    expectLift(2);
}

TEST(Page, ALandingThatSetsSomethingOffLiftsItsNewRowToo) {
    // Red lands below the bottom line next to a light bomb, whose sweep leaves it hanging from the chained stone.
    BoardStage stage;
    BoardRows rows(7, "# # # # # # # # # # #");
    rows.push_back(" # # # # #:22 L # # # #");
    stage.start(rows);
    const BubblePage& page = stage.board().page;
    ASSERT_EQ(page.getMoveStep(), 0);

    // The ninth row starts at 84, so 89 is its sixth cell, under the stone at 78 and the bomb at
    // 79. It is one row more than the eight that fit without a lift.
    stage.play(Red, 89);
    EXPECT_EQ(stage.rows().back(), ". . . . . R");
    EXPECT_EQ(page.getMoveStep(), 1);
    EXPECT_GE(page.toScreen(page.centreOf(89)).y, stage.board().metrics.bottomLine);
}

// Thirty rows need a lift of 30 - 8 = 22, which is reached a quarter of a second after the tap.
// The intro must still finish only once, and the tap must not cost a shot.
TEST(Page, ATouchCutsTheIntroShort) {
    BoardStage stage;
    stage.open(BoardStage::makeLevel(BoardRows(30, "R")));
    stage.wait(0.5f);
    stage.tap({100, 500});
    stage.wait(0.25f);
    EXPECT_NEAR(stage.board().page.getLift(), 22 * stage.board().metrics.rowPitch(), 0.01);
    stage.wait(6);
    EXPECT_EQ(stage.reports.count(GameLayerAction::IntroFinished), 1);
    EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 20);
}

// The first bubble is green like cell 2, so the two must still match after a shift. Level 10 keeps
// its colours whatever the seed.
TEST(Layout, ShiftsAllColoursAlikeFromLevelElevenOn) {
    BoardStage stage;
    std::set<std::string> seen;
    for (long seed = 1; seed <= 100; ++seed) {
        for (const int number : {10, 11}) {
            LevelCfg* level = BoardStage::makeLevel({"P R G #"}, {.firstBubble = Green});
            level->setIsContainInitColor(false);
            stage.open(level, {.level = number, .seed = seed});
            stage.wait(1);
            EXPECT_EQ(stage.layer().getReadyBubble()->bubbleColor, stage.board().grid.at(2)->bubbleColor);
            EXPECT_TRUE(number == 11 || stage.rows() == BoardRows{"P R G #"});
            seen.insert(stage.rows()[0]);
        }
    }
    // Every shift moves all colours equally far round the cycle R, Y, B, V, G, P, so there are six
    // outcomes, the unshifted one among them. Stones stay as they are. A hundred seeds are enough
    // to meet all six.
    EXPECT_EQ(seen, (std::set<std::string>{"P R G #", "R Y P #", "Y B R #", "B V Y #", "V G B #", "G P V #"}));
}

TEST(Layout, OddLevelsNeitherCrashNorFreeze) {
    BoardStage stage;
    LevelCfg* odd = BoardStage::makeLevel({"R", "R"}, {.shots = 6});
    odd->setTotalLine(2'000'000'000);
    for (const LayoutLayerKeys& keys : kLayoutLayers) {
        // Mixes negative and very large numbers, both limits of a 32-bit integer, a letter and an
        // empty entry into every layer.
        odd->getLines(keys.layer)->setString("1", "99,-3,21,28,x,2147483647,-2147483648,1,1,1,1,1,77,77,,4");
    }
    odd->getLines(LayoutLayer::Props)->setString("1", "99,-3,12");
    stage.open(odd);
    stage.wait(2);
    for (int shot = 0; shot < 6; ++shot) {
        stage.shoot(shot * 12 - 30);
        stage.settle();
    }
    EXPECT_EQ(stage.reports.losses, 1);

    // On an empty board the shot is not taken: the count stays at 20 and the level does not end.
    stage.start({});
    stage.shoot(10);
    stage.settle();
    EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 20);
    EXPECT_EQ(stage.reports.wins + stage.reports.losses, 0);

    SpriteFrameCache::shared().removeSheet("Bubbles.plist");
    stage.open(BoardStage::makeLevel({"R R"}));
    stage.wait(2);
    stage.shoot(10);
    stage.settle();
}

TEST(BubbleLayer, LeavesNothingBehindWhenItGoesInTheMiddleOfAClear) {
    BoardStage stage;
    const auto objectsAfterInterruptedClear = [&] {
        stage.start({"B . . . R R R", " . . . A", ". . . # G"});
        stage.load(Red);
        stage.shootAt(16);
        stage.waitForLanding();
        stage.step(2);
        stage.start({"R"});
        return Object::liveCount();
    };
    // The first round also creates whatever is kept for good, so the second is compared with it
    // and not with zero.
    const std::size_t first = objectsAfterInterruptedClear();
    EXPECT_EQ(objectsAfterInterruptedClear(), first);
}

} // namespace
