#include <gmock/gmock.h>

#include <map>

#include "Board/Rules/ColorBands.h"
#include "Board/Rules/ColorFinder.h"
#include "Board/Rules/ConnectivityTester.h"
#include "Board/Rules/Flight.h"
#include "Board/Rules/LandingCell.h"
#include "Board/Rules/Prediction.h"
#include "Board/Rules/Scoring.h"
#include "tests/Board/BoardStage.h"

using namespace rules;
using test::BoardRows;
using test::BoardStage;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

std::vector<int> cellsOf(const std::vector<BubbleModel*>& bubbles) {
    std::vector<int> cells;
    for (const BubbleModel* bubble : bubbles) cells.push_back(bubble->index);
    return cells;
}

TEST(Cells, NeighboursAreExactlyTheCellsThatLieNear) {
    BoardStage stage;
    const BoardMetrics metrics = makeBoardMetrics();
    EXPECT_EQ(metrics.visibleRows(), 9);
    EXPECT_NEAR(calculateBubblePosition(20, metrics).x, 436.875, 0.01);
    EXPECT_NEAR(calculateBubblePosition(20, metrics).y, 684.11, 0.01);
    EXPECT_THAT(setNear(11), ElementsAre(0, 1, -1, 12, 21, 22));
    EXPECT_THAT(setNear(31), ElementsAre(20, -1, 30, -1, 41, -1));

    for (int cell = 42; cell < 63; ++cell) {
        const auto within = [&](float diameters) {
            std::vector<int> cells;
            for (int other = 0; other < 105; ++other) {
                const float gap =
                    distance(calculateBubblePosition(cell, metrics), calculateBubblePosition(other, metrics));
                if (other != cell && gap < (diameters + 0.1f) * metrics.diameter) cells.push_back(other);
            }
            return cells;
        };
        // Drops the empty slots at the board's edge. The rest must already ascend, since it is
        // compared in order with a scan that counts upwards.
        const auto present = [](const auto& slots) {
            std::vector<int> cells(slots.begin(), slots.end());
            std::erase(cells, kNoCell);
            return cells;
        };
        EXPECT_EQ(present(setNear(cell)), within(1)) << cell;
        EXPECT_EQ(present(setEnergyNear(cell)), within(2)) << cell;
    }
}

TEST(ColorFinder, CollectsWhatTheFirstBubbleSetsOff) {
    // In the first case 0 pulls in 1, and 1 pulls in 12 below it, but the red in 3 touches none of
    // them. In the second, 10 and 11 are successive indices at opposite ends of two lines, so they
    // do not touch.
    const struct {
        BoardRows rows;
        int origin;
        BubbleProps props;
        std::vector<int> group;
    } cases[] = {
        {{"R R B R", " B R"}, 0, {}, {0, 1, 12}},
        {{". . . . . . . . . . R", " R"}, 10, {}, {10}},
        {{"R R:1 R:22 R"}, 0, {}, {0, 1}},
        {{"R Ro Rc R"}, 0, {}, {0, 1}},
        {{"R DBR R B"}, 0, {}, {0, 1, 2}},
        {{"R DRB B Y"}, 1, {}, {0, 1, 2}},
        {{"Y R R G B B Y", " . . . #"}, 3, BubbleProps::Color, {1, 2, 3, 4, 5}},
        {{"R # B Y", " G R:22"}, 0, BubbleProps::Energy, {0, 1, 2, 11}},
        {{"R * # Y", " G Bc"}, 1, {}, {0, 1, 2, 11, 12}},
    };
    BoardStage stage;
    for (const auto& [rows, origin, props, group] : cases) {
        stage.open(BoardStage::makeLevel(rows));
        Bubble& first = *stage.board().grid.at(origin);
        // A booster must be in place before the search starts from it. Energy in 0 takes 1, 2 and
        // 11 whatever their colour, but neither the locked bubble in 12 nor the one in 3, three
        // diameters away.
        if (props != BubbleProps::None) first.changeDisplaySpriteFrame(BubbleColor::None, props);
        EXPECT_THAT(cellsOf(searchSameColor(stage.board().view(), first)), UnorderedElementsAreArray(group)) << rows[0];
    }
}

TEST(ColorFinder, StopsHighAboveTheScreen) {
    BoardStage stage;
    stage.start(BoardRows(20, "R"));
    Bubble& lowest = *stage.board().grid.at(getFirstIndexOfLine(20));
    // Eight lines fit below the top margin, and four more lie within reach above them.
    EXPECT_EQ(searchSameColor(stage.board().view(), lowest).size(), 12u);
}

TEST(ConnectivityTester, AnchorsAtTheTopOrEightLinesUpOrAtClouds) {
    BoardRows loose(12, "R");
    loose[1] = ".";
    const struct {
        BoardRows rows;
        int cleared;
        std::vector<int> dropping;
    } cases[] = {
        {{"R . B", " Y B", "G . G"}, 0, {}},
        {{"R . . B", " Y . B", "G . . G"}, 0, {11, 21}},
        {{"R", " Y", "G . . C", " . . . B"}, 0, {11, 21}},
        {loose, getFirstIndexOfLine(11), {getFirstIndexOfLine(12)}},
    };
    BoardStage stage;
    for (const auto& [rows, cleared, dropping] : cases) {
        stage.open(BoardStage::makeLevel(rows));
        const BubbleGrid& grid = stage.board().grid;
        // The cleared bubble is flagged but stays in the grid during the search. In the second
        // case 11 then loses its hold and takes 21 with it, while 24 hangs from 13 and 13 from 3.
        grid.at(cleared)->isClear = true;
        const auto result = findConnectBubbles(grid, {grid.at(cleared)}, !grid.getCloudBubbles().empty());
        EXPECT_EQ(cellsOf(result.dropping), dropping) << testing::PrintToString(rows);
    }
}

TEST(LandingCell, GoesBySectorAndAvoidsEdgesAndOccupiedCells) {
    BoardStage stage;
    stage.open(BoardStage::makeLevel({"R R R R R R R R R R R", " R . . R . . . . . R"}));
    const struct {
        float slope;
        int met;
        float angle;
        bool hasTarget;
        int cell;
    } cases[] = {
        {1, 6, 30, true, 16},    {1, 6, 90, true, 17},    {1, 0, 60, true, 11},    {1, 10, 100, true, 20},
        {1, 3, 100, true, 13},   {1, 14, 0, true, 13},    {1, 11, 0, true, 21},    {1, 6, 0, true, 16},
        {1, 14, -40, true, 13},  {1, 20, 160, true, 31},  {1, 6, 180, true, 6},    {-1, 4, 60, true, 15},
        {-1, 4, 60, false, 14},  {-1, 3, 100, true, 14},  {-1, 14, 200, true, 15}, {-1, 14, 220, true, 15},
        {-1, 20, 220, true, 31}, {-1, 14, -10, true, 14},
    };
    for (const auto& [slope, met, angle, hasTarget, cell] : cases) {
        EXPECT_EQ(dealWithTouchIndex(stage.board().grid, slope, met, angle, hasTarget), cell) << met << " at " << angle;
    }
}

TEST(Flight, BouncesOnceExactlyOnAWallAndAlwaysFindsTheTopRow) {
    BoardStage stage;
    stage.open(BoardStage::makeLevel({"R"}));
    const BoardView view = stage.board().view();

    BubbleModel shot;
    // With a frame time of 0 the flight stands still, so the turn to -30 comes from touching the
    // wall exactly. A second flip in the same step would show as 30.
    Flight onWall{{view.metrics.rightWall, 300}, 30};
    EXPECT_FALSE(stepFlight(onWall, shot, view, 0, {}));
    EXPECT_EQ(onWall.direction, -30);
    EXPECT_TRUE(shot.isHitRightWall);

    // Far past the row, no centre is within reach; cell 0 is nearer than cell 1, but taken.
    Flight past{{view.centreOnPage(0).x + 10, 790}, 0};
    EXPECT_EQ(stepFlight(past, shot = {}, view, kFrameTime, {}), 1);
}

TEST(Flight, APredictedShotStopsAtABubbleThatTheGuideLineDidNotSee) {
    // Seven lines of stone with a way up through cells 69, 58 and 47, and a red bubble below the bottom line in 89.
    BoardRows rows(7, "# # # # # # # # # # #");
    rows[4] = "# # # # # . # # # # #";
    rows[5] = " # # # # . . # # # #";
    rows[6] = "# # # # # . . # # # #";
    rows.insert(rows.end(), {" . . . . #:22", ". . . . . R"});
    constexpr float kAngle = 3;
    const struct {
        const char* rule;
        int arrival;
    } cases[] = {{"too low for the line", -1}, {"come since", 2}};

    BoardStage stage;
    for (const auto& [rule, arrival] : cases) {
        SCOPED_TRACE(rule);
        stage.open(BoardStage::makeLevel(rows));
        Board& board = stage.board();
        // The prediction is made after this removal and before the blue bubble arrives, so the
        // flight carries a guide that no longer fits the board.
        if (arrival >= 0) board.grid.remove(*board.grid.at(89));
        const BoardView view{board.grid, board.metrics};
        const Prediction prediction = checkWhetherPointTouchBubble(view, kAngle, false);
        ASSERT_EQ(prediction.guideBubbleIndex, 47);

        Flight flight{view.toPage(view.metrics.pivot), kAngle, prediction.guideBubbleIndex, sightOf(view, kAngle)};
        BubbleModel shot;
        std::optional<int> landing;
        for (int frame = 0; frame < 60 && !landing; ++frame) {
            if (frame == arrival) board.grid.add(*Bubble::createWithColorAndProps(BubbleColor::Blue), 89);
            landing = stepFlight(flight, shot, view, kFrameTime, {});
        }
        // Cells 99 and 100 lie directly under 89. A shot that has not landed after 60 frames fails
        // here too.
        EXPECT_THAT(landing, testing::Optional(testing::AnyOf(99, 100))) << "not through 89";
    }
}

TEST(ColorBands, ADrawnColourGivesWayToTheOthers) {
    using enum BubbleColor;
    // The bands share the range 1 to 2000. Red's first shrink leaves it 400 and Blue 1600; the
    // second empties it, written as 0 and 0. Shrinking Blue to 800 then brings Red back with 1200.
    ColorBands bands = makeBands({Red, Blue});
    shrinkBand(bands, Red);
    EXPECT_THAT(bands, ElementsAre(BubbleData{Red, 1, 400}, BubbleData{Blue, 401, 2000}));
    shrinkBand(bands, Red);
    EXPECT_THAT(bands, ElementsAre(BubbleData{Red, 0, 0}, BubbleData{Blue, 1, 2000}));
    shrinkBand(bands, Blue);
    EXPECT_THAT(bands, ElementsAre(BubbleData{Red, 1, 1200}, BubbleData{Blue, 1201, 2000}));
    EXPECT_TRUE(bandsFit(bands, {Blue, Red}));
    EXPECT_FALSE(bandsFit(bands, {Blue, Green}));
}

TEST(Praise, FavoursBankShotsAndRisesInAStreak) {
    using enum PraiseLevel;
    EXPECT_EQ(praiseFor(9, false), None);
    EXPECT_EQ(praiseFor(9, true), Cool);
    EXPECT_EQ(praiseFor(25, false), Nice);
    EXPECT_EQ(praiseFor(25, true), Excellent);

    PraiseStreak streak;
    std::vector<PraiseLevel> shown;
    // The streak remembers earlier calls: the third earns Cool but shows Great, while the fifth
    // earns Cool and shows just that.
    for (const PraiseLevel earned : {Cool, Nice, Cool, Great, Cool, Great, Great})
        shown.push_back(streak.raise(earned));
    EXPECT_THAT(shown, ElementsAre(Cool, Nice, Great, Great, Cool, Great, Excellent));
}

} // namespace
