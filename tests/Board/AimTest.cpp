#include <gtest/gtest.h>

#include "Board/Shooter/LinePointSprite.h"
#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"
#include "tests/Board/BoardStage.h"

using namespace engine;
using test::BoardRows;
using test::BoardStage;
using enum BubbleColor;

namespace {

/// Stones with ragged gaps, so that no shot clears anything.
BoardRows raggedStones(int lines, long seed) {
    Random random(seed);
    BoardRows rows(lines);
    for (int line = 0; line < lines; ++line) {
        // The count starts at 0 here, so even values stand for the long lines of 11 cells and odd
        // ones for the short lines of 10. About one cell in three stays empty.
        for (int cell = 0; cell < 11 - line % 2; ++cell) rows[line] += random.lrand48() % 3 == 0 ? " ." : " #";
    }
    return rows;
}

/// Shoots once at every angle, each time on a fresh board.
void expectLandingsAsPredicted(BoardStage& stage) {
    int predicted = 0;
    for (const int lines : {1, 4, 8, 14}) {
        for (const bool isLongLine : {false, true}) {
            // Each of the eight boards has its own seed, from 1 and 2 for one line to 14 and 15
            // for fourteen.
            const BoardRows rows = raggedStones(lines, lines + isLongLine);
            // Half degrees are exact in a float, so both ends are met: 313 angles on each of 8
            // boards.
            for (float angle = -78; angle <= 78; angle += 0.5f) {
                stage.start(rows);
                stage.board().guide.setIsLongLine(isLongLine);
                stage.down(stage.aimPoint(angle));
                // Read while the finger is down, since the release predicts anew.
                const int cell = stage.board().guide.getPrediction().guideBubbleIndex;
                stage.up(stage.aimPoint(angle));
                const RefPtr<Bubble> shot = stage.layer().getMovingBubble();
                ASSERT_TRUE(shot) << angle;
                stage.waitForLanding();
                ASSERT_TRUE(stage.board().grid.holds(*shot)) << angle;
                // With no marked cell there is nothing to compare, but the shot must still have
                // landed in the grid.
                if (cell == rules::kNoCell) continue;
                ASSERT_EQ(shot->index, cell) << angle << " degrees, " << lines << " lines";
                ++predicted;
            }
        }
    }
    // Keeps the test from passing on skipped angles alone.
    EXPECT_GT(predicted, 1000);
}

TEST(Aim, TheShotLandsWhereTheGuideLineSays) {
    BoardStage stage;
    expectLandingsAsPredicted(stage);
}

TEST(Aim, TheShotLandsWhereTheGuideLineSaysOnATallScreenWithFasterShots) {
    BoardStage stage({768, 1536});
    expectLandingsAsPredicted(stage);
}

TEST(Aim, TheShotLandsWhereTheGuideLineSaysOnATablet) {
    BoardStage stage({1536, 2048});
    expectLandingsAsPredicted(stage);
}

TEST(Aim, TheShortLineGivesUpWhereTheLongOneStillPredicts) {
    BoardStage stage;
    stage.start({"R R R R R R R R R R R"});
    stage.down(stage.aimPoint(45));
    EXPECT_EQ(stage.board().guide.getPrediction().guideBubbleIndex, rules::kNoCell);
    stage.board().guide.setIsLongLine(true);
    stage.move(stage.aimPoint(45.1f));
    EXPECT_EQ(rules::getLineNumberWithIndex(stage.board().guide.getPrediction().guideBubbleIndex), 2);
}

TEST(Aim, AFingerThatEndsInTheMiddleShootsStraightUp) {
    BoardStage stage;
    stage.start({"# . . . . . . . . . #"});
    stage.load(Red);
    stage.down(stage.aimPoint(30));
    stage.move({240, 500});
    stage.up({240, 500});
    stage.settle();
    // The release in the middle overrides the aim of 30 degrees: the shot ends in cell 5, the
    // sixth of eleven.
    EXPECT_EQ(stage.rows(), BoardRows{"# . . . . R . . . . #"});
}

TEST(Aim, ThePredictionIsMadeAgainAtTheRelease) {
    BoardStage stage;
    stage.start({". . . . . #", " . . . . . #", ". . . . . #"});
    stage.down(stage.aimPoint(1));
    const int stale = stage.board().guide.getPrediction().guideBubbleIndex;
    stage.board().page.removeBubble(*stage.board().grid.at(26));
    stage.up(stage.aimPoint(1));
    stage.settle();
    EXPECT_EQ(stale, 37);
    EXPECT_TRUE(stage.board().grid.at(26));
}

TEST(Aim, OnlyAReleaseAboveTheShooterShootsAndACancelCountsAsOne) {
    BoardStage stage;
    stage.start({"# # # # # # # # # # #"});
    stage.tap({100, 790});
    stage.tap({100, 30});
    stage.tap({100, 260});
    stage.down({100, 500});
    stage.move({100, 200});
    stage.up({100, 200});
    stage.layer().setGameStatus(GameStatus::Paused);
    stage.tap({100, 500});
    stage.layer().setGameStatus(GameStatus::Playing);
    // None of the five presses so far has spent a shot, though two were accepted.
    EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 20);
    EXPECT_EQ(stage.reports.count(GameLayerAction::TouchAccepted), 2);

    stage.down({100, 500});
    InputDispatcher::shared().touchCancelled();
    stage.tap({100, 500});
    // The cancelled touch and the tap right after it spend one shot between them.
    EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 19);
}

} // namespace

TEST(Aim, TakesNoShotWhileThePageMovesOrABlastIsDue) {
    BoardRows tall(10, "# # # # # # # # # #");
    tall.push_back(". . . . R R");
    const struct {
        const char* rule;
        BoardRows rows;
        BubbleColor color;
        int cell;
    } cases[] = {
        {"the page goes up", tall, Blue, 120},
        {"the page comes down", tall, Red, 111},
        // A match bursts the shot, and with it goes what kept the shooter waiting.
        {"a bomb is about to go off", {"R R * # # #"}, Red, 12},
        {"a light bomb is about to sweep", {"R R L #:22"}, Red, 12},
    };
    BoardStage stage;
    for (const auto& [rule, rows, color, cell] : cases) {
        SCOPED_TRACE(rule);
        stage.start(rows);
        stage.load(color);
        stage.shootAt(cell);
        stage.waitForLanding();
        const Board& board = stage.board();
        int readyFrames = 0;
        for (int frame = 0; frame < 90; ++frame) {
            const bool isUnderWay = board.page.isMoving() || board.flow.getPropsActionNumber() != 0;
            // The shooter itself has nothing against a shot in such a frame, so a refusal can only
            // come from the page or the blast.
            const bool isReady =
                board.shooter.getIsReady() && !board.shooter.isShotLocked() && !board.shot.getMovingBubble();
            if (isUnderWay && isReady) {
                ++readyFrames;
                EXPECT_FALSE(board.aim.canAim()) << "frame " << frame;
            }
            stage.step();
        }
        EXPECT_GT(readyFrames, 0) << "the shooter should be ready before then";
        stage.settle();
    }
}

TEST(Aim, GuideDotsHideAboveTheStopAndStartAgainAtTheFoot) {
    BoardStage stage;
    stage.start({"#"});
    const RefPtr<Node> arrow = Node::create();
    arrow->setPosition({stage.board().metrics.pivot.x, stage.board().metrics.pivot.y});
    auto* dot = make<LinePointSprite>(stage.board().metrics, Point{0, 0});
    arrow->addChild(dot);
    dot->setBeginPoint({0, 0});
    dot->setEndPoint({0, 100});
    dot->setSpeed(100);
    dot->setDisablePoint(Point{0, 50});
    dot->setDirection(1);

    // The height grows by 100 a second: 40 is below the stop at 50, 60 is past it, and 110 is past
    // the end at 100 and wraps to 10.
    const struct {
        float seconds;
        float height;
        bool isVisible;
    } steps[] = {{0.4f, 40, true}, {0.2f, 60, false}, {0.5f, 10, true}};
    for (const auto& [seconds, height, isVisible] : steps) {
        dot->update(seconds);
        EXPECT_NEAR(dot->getPositionY(), height, 1e-3) << seconds;
        EXPECT_EQ(dot->isVisible(), isVisible) << height;
    }
}
