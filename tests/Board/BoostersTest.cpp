/*
 * Plays boosters and energy blasts on small boards, and checks the rows left over, the score and
 * the count of shots, which starts at 20 unless a test sets it. A booster has to be armed and the
 * board settled before its shot. A full energy bar brings its blast to the shooter by itself after
 * a while, hence the waits of 1.5 seconds.
 */
#include <gtest/gtest.h>

#include "tests/Board/BoardStage.h"

using test::BoardRows;
using test::BoardStage;

namespace {

// Returns only once the board is at rest, so that the next shot is the booster.
void arm(BoardStage& stage, BoostType boost) {
    stage.layer().useBooster(boost);
    stage.settle();
}

TEST(Boosters, ActByTheirPropsAndCostNoShot) {
    using enum BoostType;
    const struct {
        BoostType boost;
        BoardRows before;
        int cell;
        BoardRows after;
        // Color takes the groups that it touches, even a single Y, and scores for itself too: four
        // bubbles and the shot make 5 * 15. Lightning scores just the three that it sweeps from
        // its line. MagicBall gives 10 even where nothing changes: it recolours the blues except
        // the fogged one, and leaves the board alone when it finds no other colour or touches only
        // a stone.
        int score;
    } cases[] = {
        {Color, {"B . . . Y Y G G #"}, 16, {"B . . . . . . . #"}, 5 * 15},
        {Color, {"B . . . . Y #"}, 16, {"B . . . . . #"}, 2 * 15},
        {Lightning, {"B # # # # # #", " Y G # . ."}, 16, {"B # # # # # #"}, 3 * 15},
        {MagicBall, {"B Bf DBY . . B # Y"}, 15, {"Y Bf Y . . Y # Y"}, 10},
        {MagicBall, {"B . . . . B"}, 15, {"B . . . . B"}, 10},
        {MagicBall, {"B Y . . . #"}, 15, {"B Y . . . #"}, 10},
    };
    BoardStage stage;
    for (const auto& [boost, before, cell, after, score] : cases) {
        SCOPED_TRACE(testing::PrintToString(before));
        stage.start(before);
        arm(stage, boost);
        stage.shootAt(cell);
        stage.settle();
        EXPECT_EQ(stage.rows(), after);
        EXPECT_EQ(stage.reports.score, score);
        EXPECT_EQ(stage.reports.usedBoosters, std::vector{boost});
        // Arming adds a shot and shooting takes it away again.
        EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 20);
    }
}

TEST(Boosters, StartBoostersChangeOnlyTheSetUpThatTheyStandFor) {
    using enum BoostType;
    const struct {
        BoostType boost;
        bool isLongLine;
        bool isSuperShooter;
        bool isEnergyFull;
    } cases[] = {
        {LongAim, true, false, false},        {SuperShooter, false, true, false},    {FullEnergy, false, false, true},
        {FiveMoreShots, false, false, false}, {ThreeMoreShots, false, false, false},
    };
    BoardStage stage;
    for (const auto& [boost, isLongLine, isSuperShooter, isEnergyFull] : cases) {
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(boost)));
        stage.start({"R B Y G"}, {.startBoosters = {boost}});
        EXPECT_EQ(stage.board().guide.getIsLongLine(), isLongLine);
        EXPECT_EQ(stage.board().shooter.getIsSuperShooter(), isSuperShooter);
        EXPECT_EQ(stage.layer().getIsEnergyFull(), isEnergyFull);
        // The boosters for more shots leave even the count as the level set it.
        EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 20);
    }
}

TEST(Boosters, FireBurnsItsWayToTheTopAndSetsOffWhatItMeets) {
    BoardStage stage;
    stage.start({"B . . . # . #", " . . . . # #", ". . . . . T", " . . . . Y G", ". . . . . *"});
    arm(stage, BoostType::Fire);
    stage.shoot(0);
    stage.settle();
    EXPECT_EQ(stage.rows(), BoardRows{"B . . . # . #"});
    // The T that the fire meets on its way adds three to the 20; the booster's own shot evens out.
    EXPECT_EQ(stage.layer().getBubbleTimeNumber(), 23);
}

TEST(Boosters, DisarmingPutsTheLineAndTheCountBack) {
    BoardStage stage;
    stage.start({"R B Y G"});
    BubbleLayer& layer = stage.layer();
    const BubbleColor ready = layer.getReadyBubble()->bubbleColor;
    const BubbleColor wait = layer.getWaitBubble()->bubbleColor;

    layer.useBooster(BoostType::Fire);
    layer.useBooster(BoostType::Color);
    layer.cancleBooster(BoostType::Fire);
    stage.settle();
    // After the first call Fire is still ready, the former ready bubble waits behind it, and the
    // count holds one extra shot.
    EXPECT_EQ(layer.getReadyBubbleProps(), BoostType::Fire);
    EXPECT_EQ(layer.getWaitBubble()->bubbleColor, ready);
    EXPECT_EQ(layer.getBubbleTimeNumber(), 21);

    layer.cancleBooster(BoostType::Fire);
    stage.settle();
    EXPECT_EQ(layer.getReadyBubble()->bubbleColor, ready);
    EXPECT_EQ(layer.getWaitBubble()->bubbleColor, wait);
    EXPECT_EQ(layer.getBubbleTimeNumber(), 20);
    // A booster that is taken back before its shot is not reported as used.
    EXPECT_TRUE(stage.reports.usedBoosters.empty());
}

TEST(Energy, GivesABlastAtTheStartAndAfterEveryEighthClear) {
    BoardStage stage;
    stage.start({"B . . Y # G G # Yi B 3"}, {.startBoosters = {BoostType::FullEnergy}});
    // The blast is still on its way to the shooter, which blocks aiming until it is there.
    EXPECT_FALSE(stage.board().aim.canAim());
    stage.wait(1.5f);
    ASSERT_EQ(stage.layer().getReadyBubbleProps(), BoostType::FullEnergy);

    stage.shootAt(17);
    stage.settle();
    // From cell 17 the blast reaches cells 5 to 8. It clears the greens and the stone in 7 but
    // only takes the ice off 8, while 4 and 9 are out of reach.
    EXPECT_EQ(stage.rows(), BoardRows{"B . . Y # . . . Y B 3"});
    EXPECT_EQ(stage.reports.score, 4 * 15);

    // The blast was the first clear, and the shot that the wood takes is the eighth.
    for (int clear = 2; clear < EnergySlotSprite::kFullLevel; ++clear) stage.board().energy.addEnergyBar();
    EXPECT_FALSE(stage.layer().getIsEnergyFull());
    // Cell 20 touches the B in 9 and the wood in 10. Red matches neither, so hitting the wood is
    // what counts.
    stage.play(BubbleColor::Red, 20);
    stage.wait(1.5f);
    EXPECT_EQ(stage.layer().getReadyBubbleProps(), BoostType::FullEnergy);
    EXPECT_TRUE(stage.board().aim.canAim());
}

TEST(Energy, WaitsForAReadyBubbleWithPropsToBeShot) {
    BoardStage stage;
    stage.start({"B Y . . . #"});
    arm(stage, BoostType::Color);
    // The energy is full while Color is still in the shooter, so the blast can be ready only after
    // that shot has gone.
    stage.layer().beginWithBoosterEffect(BoostType::FullEnergy);
    stage.shootAt(16);
    stage.settle();
    stage.wait(1.5f);
    EXPECT_EQ(stage.layer().getReadyBubbleProps(), BoostType::FullEnergy);
}

TEST(Energy, AShotThatABombTakesFirstStillClosesItsLanding) {
    BoardStage stage;
    stage.start({"B . . . . * 1"}, {.shots = 1, .startBoosters = {BoostType::FullEnergy}});
    stage.wait(1.5f);
    // Cell 16 touches both the bomb in 5 and the wood in 6.
    stage.shootAt(16);
    stage.settle();
    EXPECT_EQ(stage.rows(), BoardRows{"B"});
    // The last shot is spent with a bubble left, and the loss is reported only if the landing was
    // carried through to its end.
    EXPECT_EQ(stage.reports.losses, 1);
}

} // namespace
