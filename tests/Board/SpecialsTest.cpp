/*
 * Plays special bubbles through whole shots on a real stage and compares the board, score, shots
 * left and outcome. The table tests hand their cases to check, which starts a new board for each
 * and plays one red shot. Tests that need several shots, a look at an animation or a different
 * shot count drive the stage themselves. Boards are text rows in which a letter or sign gives the
 * bubble and what follows it gives its cover, face or lock, so the row before and the row after
 * can be read side by side.
 */
#include <gtest/gtest.h>

#include "engine/animation/Armature.h"
#include "tests/Board/BoardStage.h"

using test::BoardRows;
using test::BoardStage;
using enum BubbleColor;

namespace {

/// What falls scores by where it happens to land.
constexpr int kWithFalls = -1;

/// One red shot out of twenty. Cell 16 lies under cells 5 and 6, and cell 26 under cells 15 and 16.
struct Case {
    const char* rule;
    BoardRows before;
    int cell;
    BoardRows after;
    // The default is checked like any other score: a case that leaves it out claims that the shot
    // earns nothing.
    int score = 0;
    // Twenty less the shot itself. Other values show what a bubble gave or took, such as 22 for
    // three more and 18 for one fewer.
    int shotsLeft = 19;
};

void check(std::initializer_list<Case> cases) {
    BoardStage stage;
    for (const auto& [rule, before, cell, after, score, shotsLeft] : cases) {
        SCOPED_TRACE(rule);
        stage.start(before);
        stage.play(Red, cell);
        EXPECT_EQ(stage.rows(), after);
        EXPECT_EQ(stage.layer().getBubbleTimeNumber(), shotsLeft);
        if (score != kWithFalls) {
            EXPECT_EQ(stage.reports.score, score);
        }
        // An empty board is a win, which closes the aim. The exact count of wins also catches a
        // win that is reported twice.
        EXPECT_EQ(stage.board().aim.canAim(), !after.empty());
        EXPECT_EQ(stage.reports.wins, after.empty() ? 1 : 0);
    }
}

// In the first case the bomb in 5 takes 4, 6, the shot in 16 and itself, hence 4 * 15, while 3 and
// 7 are out of its reach. In the chain, the first bomb accounts for 5, 6 and 16 at 15 each, and
// the second for 4 and 3 at 20 each. The light bomb in 16 sweeps its own line: the stones above it
// stay.
TEST(Specials, BombsAndLightBombs) {
    check({
        {"a bomb takes its neighbours, stone too", {"B . . Y # * G G"}, 16, {"B . . Y . . . G"}, 4 * 15},
        {"each bomb of a chain raises the combo", {"B . . Y * * G"}, 16, {"B"}, 3 * 15 + 2 * 20},
        {"a blast cracks ice and spares a chain", {"B . . . Yi * G:22"}, 16, {"B . . . Y . G:22"}, 2 * 15},
        {"a closed bomb does not go off, and opens", {"B . . . . *c"}, 16, {"B . . . . *o", " . . . . . R"}},
        {"a bomb that drops goes off", {"B . . . R R R", " . . . *"}, 16, {"B"}, 4 * 15 + 20},
        {"a light bomb sweeps all but chains and layered ice",
         {"# # # # # # # #", " BI Y:22 Gi # G L"},
         27,
         {"# # # # # # # #", " BI Y:22 G"},
         kWithFalls},
        {"a blast sets off light bombs", {"B:22 Y . . L * L"}, 16, {"B:22"}, 2 * 15 + 20},
    });
}

// Wood loses one level per hit and breaks from level 1. A miss scores 10 for each bubble, so the
// last level and the shot give 2 * 10; in a match the wood counts 15 like the reds. Next to a bomb
// it keeps its 10, and the bomb adds 15.
TEST(Specials, WoodAndThorns) {
    check({
        {"wood wears down and takes the shot", {"B . . . . 3 2"}, 16, {"B . . . . 2 1"}, 10},
        {"the weakest wood breaks", {"B . . . . 1"}, 16, {"B"}, 2 * 10},
        {"wood breaks with a match", {"B . . . . 1 R R"}, 16, {"B"}, 4 * 15},
        {"wood that a bomb also takes counts once", {"B . . . . 1 *"}, 16, {"B"}, 2 * 10 + 15},
        {"a thorn pops a miss for nothing", {"B . . . . x"}, 16, {"B . . . . x"}},
        {"a match does not mind a thorn", {"B . . . . x R R"}, 16, {"B . . . . x"}, 3 * 15},
    });
}

// A rocket clears its line beyond gaps and locked bubbles. The shot that fires it stays if
// something still holds it, as B in 6 holds 16. In the last case the open rockets go from < to {,
// } and >, and then back to <, while the closed one spends the shot on opening.
TEST(Specials, Rockets) {
    check({
        {"to the right, past a gap, a chain and ice",
         {"B . . . . > Y . G:22 Bi #"},
         15,
         {"B . . . . . . . G:22 B"},
         kWithFalls},
        {"to the left", {"Y G . . . < B"}, 16, {". . . . . . B", " . . . . . R"}, 3 * 10},
        {"up and left, as far as the top row",
         {"B . . . . Y G #", " . . . . . { #"},
         27,
         {"B . . . . . G #", " . . . . . . #", ". . . . . . R"},
         2 * 10},
        {"it sets off a bomb on its line", {"Y * G . . < B"}, 16, {". . . . . . B", " . . . . . R"}, 3 * 10 + 15},
        {"it fires a rocket on its line",
         {"> G . . . < B:22 . Y #"},
         16,
         {". . . . . . B:22", " . . . . . R"},
         kWithFalls},
        {"ice that it shares with a sweep only cracks",
         {"# # # # # # # #", " > Gi . . . . L"},
         28,
         {"# # # # # # # #", " . G"},
         kWithFalls},
        {"open rockets turn", {"< { } > <c B"}, 16, {"{ } > < <o B", " . . . . . R"}},
    });
}

TEST(Specials, Clouds) {
    check({
        {"a cloud holds what hangs from it", {"B . . . . R R", "", "C Y"}, 16, {"B", "", "C Y"}, 3 * 15},
        {"it bursts when touched, and lets go", {"B", "", ". . . . . C Y"}, 36, {"B"}, kWithFalls},
        {"naked clouds burst for nothing", {"B . . C C R R"}, 16, {"B"}, 3 * 15},
        {"a blast takes it", {"B . . Y C *"}, 16, {"B . . Y"}, 2 * 15},
    });
}

/// A ring in line 13 held by a column of stones, and a bubble in line 3 that nothing holds.
BoardRows ringUnderALooseBubble(const char* line15 = nullptr) {
    BoardRows rows;
    // Even lines are indented by half a cell. A stone at the same place in each line touches the
    // next, which makes an unbroken column from the top row.
    for (int line = 1; line <= 11; ++line) rows.emplace_back(line % 2 == 0 ? " . . . . . #" : ". . . . . #");
    rows[2] = "Y . . . . #";
    rows.insert(rows.end(), {" . . . . # #", ". . . . # ) #", " . . . . # #"});
    if (line15) rows.emplace_back(line15);
    return rows;
}

// The shot misses beside a stone, and the turn follows. Clockwise around 12, P goes from 11 to 1,
// Y from 1 to 2 and G from 2 to 13; the other way, P goes from 11 to 22. A ring needs six cells
// around it, so it stands still in the top row and at a side, and a locked neighbour or another
// ring in the way stops the whole turn.
TEST(Specials, RingsTurnWhatTheyCan) {
    check({
        {"clockwise", {"B Y G . . #", " P )"}, 16, {"B P Y . . #", " . ) G . . R"}},
        {"counter-clockwise", {"B Y G . . #", " P ("}, 16, {"B G . . . #", " Y ( . . . R", ". P"}},
        {"not with a lock beside it", {"B Y:1 G . . #", " P )"}, 16, {"B Y:1 G . . #", " P ) . . . R"}},
        {"not in the top row", {"B ) G . . #"}, 16, {"B ) G . . #", " . . . . . R"}},
        {"not at a side", {"B Y . . . #", " )"}, 16, {"B Y . . . #", " ) . . . . R"}},
        {"nothing moves into a bubble that stays",
         {"B Y G # . . . #", " P ) ("},
         18,
         {"B Y G # . . . #", " P ) ( . . . . R"}},
        {"a bubble between two rings moves with the first",
         {"B # . # . . . #", " . ) Y )"},
         18,
         {"B . # . # . . #", " . ) . ) . . . R", ". . Y"}},
        {"what the turn cuts off drops", {". . G . . #", " . )"}, 16, {". . . . . #", " . . . . . R"}, kWithFalls},
        {"what a clear left hanging far above stays", ringUnderALooseBubble(), 152,
         ringUnderALooseBubble(". . . . . R")},
    });
}

// A covered red counts towards the three that make a match but scores nothing when it only cracks,
// hence 2 * 15 in the first case. The gift in 5 pays for 6 and 16, which burst beside it, and not
// for 7. With the padlock, the locks 28 and 25 open and 31 stays; of the two marked 22, the one
// beside the padlock opens.
TEST(Specials, CoversAndLocks) {
    check({
        {"ice that hangs only cracks", {"B . . . . Ri R"}, 16, {"B . . . . R"}, 2 * 15},
        {"ice that loses its hold drops", {"B . . . . R R", " . . . . Ri"}, 16, {"B"}, kWithFalls},
        {"a half bursts and the other stays", {"B . . . . DRB R"}, 16, {"B . . . . B"}, 3 * 15},
        {"a blast takes both halves", {"B . . . DYB *"}, 16, {"B"}, 3 * 15},
        {"a padlock opens its own chains only",
         {"B:22 B:28 Y:25 G:22 R:1 R R Y:31"},
         16,
         {"B:22 B Y G . . . Y:31"},
         4 * 15},
        {"a chain is not matched", {"B . . . . R:22 R"}, 16, {"B . . . . R:22 R", " . . . . . R"}},
        {"a padlock opens however it goes", {"B . . . Y:28 T:1 R R"}, 16, {"B . . . Y"}, 3 * 15, 22},
        {"a copy takes the colour", {"c . . . c R R"}, 16, {"c . . . R"}, 3 * 15},
        {"a gift pays for each neighbour", {"B . . . . Yg R R"}, 16, {"B . . . . Y"}, 3 * 15 + 2 * 50},
        {"a closed face is not matched", {"Bo . . . . Rc R"}, 16, {"Bc . . . . Ro R", " . . . . . R"}},
    });
}

TEST(Specials, ShotCountBubbles) {
    check({
        {"three more", {"B . . . . T #"}, 16, {"B . . . . . #", " . . . . . R"}, 0, 22},
        {"one more, and the others swap", {"+ - -c . . + #"}, 16, {"- + -o . . . #", " . . . . . R"}, 0, 20},
        {"one fewer, with a match", {"B . . . . - R R"}, 16, {"B"}, 3 * 15, 18},
        {"in a blast", {"B . . . T *"}, 16, {"B"}, 2 * 15, 22},
        {"nothing when it drops", {"B . . . R R R", " . . . T"}, 16, {"B"}, kWithFalls},
    });
}

// The locked B:22 is never a target, so it survives in all three cases. Reached by a shot, the
// mole scores at 10 a bubble; released by a blast, at 15.
TEST(Specials, MolesGoForSpecialsAndThenForWholeGroups) {
    check({
        {"two specials and a group", {"# x Y Y . Q B:22"}, 15, {". . . . . . B:22"}, kWithFalls},
        {"too few targets", {"Y Y . . . Q B:22"}, 16, {". . . . . . B:22"}, 3 * 10},
        {"released by a blast", {"Y . . . Q * . B:22"}, 16, {". . . . . . . B:22"}, 4 * 15},
    });
}

TEST(Specials, ABlackHoleSwallowsOneShotAndExplodesOnTheNext) {
    BoardStage stage;
    stage.start({"B . . Y # H G"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), BoardRows{"B . . Y # H G"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), BoardRows{"B . . Y"});
    // The score covers both shots, yet it equals three bubbles at 15, as many as left the board.
    EXPECT_EQ(stage.reports.score, 3 * 15);
}

TEST(Specials, AReadyBlackHoleStandsStillWhileItsFaceIsClosed) {
    BoardStage stage;
    // The animations must be in the package before the stage starts, because the hole gets its
    // armature when the board is built.
    test::TestPackage{}.write("GameAnimation/BlackHole/BlackHole.ExportJson",
                              R"({"sheets": [], "parts": {}, "animations": {
        "HoleWait": {"loop": true, "length": 1}, "HoleReady": {"loop": true, "length": 1}, "HoleBomb": {"length": 1}}})");
    stage.start({"B . . . . Ho"});
    const Bubble* hole = stage.board().grid.at(5);
    const auto* swirl = hole->getAttachment<engine::Armature>(Attachment::KindArmature);
    ASSERT_NE(swirl, nullptr);
    EXPECT_EQ(swirl->getCurrentAnimation(), "HoleWait");

    // The shot that the hole swallows also closes its face.
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), BoardRows{"B . . . . Hc"});
    EXPECT_EQ(swirl->getCurrentAnimation(), "HoleReady");
    EXPECT_FALSE(swirl->isPlaying());

    stage.play(Red, 11);
    EXPECT_EQ(stage.rows(), (BoardRows{"B . . . . Ho", " R"}));
    EXPECT_EQ(swirl->getCurrentAnimation(), "HoleReady");
    EXPECT_TRUE(swirl->isPlaying());
}

TEST(Specials, ADoubleColourBubbleThatLosesAHalfFadesInFromTransparent) {
    BoardStage stage;
    stage.start({"B . . . . DRB R"});
    stage.load(Red);
    stage.shootAt(16);
    const Bubble* bubble = stage.board().grid.at(5);
    // Steps frame by frame to stop at the very change of colour, when the opacity is still 0. The
    // limit of 120 frames keeps a change that never comes from hanging the test.
    for (int frames = 0; frames < 120 && bubble->bubbleColor == DoubleColor; ++frames) stage.step();
    EXPECT_EQ(bubble->bubbleColor, Blue);
    EXPECT_EQ(bubble->getOpacity(), 0);
    stage.wait(0.23f);
    EXPECT_NEAR(bubble->getOpacity(), 128, 10);
    stage.wait(0.25f);
    EXPECT_EQ(bubble->getOpacity(), 255);
}

TEST(Specials, PaintTurnsTheReadyBubbleIntoAColourBooster) {
    BoardStage stage;
    stage.start({"B . . . . p #"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), (BoardRows{"B . . . . . #", " . . . . . R"}));
    EXPECT_EQ(stage.layer().getReadyBubbleProps(), BoostType::Color);
}

// The thorns in 5 and 6 pop each shot, so the same cell can be played three times on an unchanged
// board. The third shot freezes 0 and 11, which touch the layered ice in 1, and wears that down to
// plain ice; the stone stays as it is.
TEST(Specials, LayeredIceFreezesItsNeighboursAfterThreeShots) {
    BoardStage stage;
    stage.start({"Gf BI # Y . x x", " Yw"});
    stage.play(Red, 16);
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), (BoardRows{"Gf BI # Y . x x", " Yw"}));
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), (BoardRows{"Gi Bi # Y . x x", " Yi"}));
}

// Just B and Y are in play, so another colour can only mean the other one, and the result needs no
// fixed seed. The first change comes with the start itself.
TEST(Specials, ARandomColourTakesAnotherOneInPlayAfterEveryShot) {
    BoardStage stage;
    stage.start({"Br B Y . . x"});
    EXPECT_EQ(stage.rows(), BoardRows{"Yr B Y . . x"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), BoardRows{"Br B Y . . x"});
}

// The flyer in 14 loses its hold when 4 goes. In the first case it moves to 11 under the remaining
// B; in the second nothing is left to hang from, so the board empties and the win leaves no shots.
TEST(Specials, FlyersTakeFreeCellsInsteadOfDropping) {
    check({
        {"to the only free cell", {"B . . . R R R", " . . . Yw"}, 16, {"B", " Yw"}, 4 * 15},
        {"with none left it is cleared", {". . . . R R R", " . . . Yw"}, 16, {}, kWithFalls, 0},
    });
}

TEST(Specials, ALandingClosesWhenItsMatchSendsTheTouchedBombFlying) {
    BoardStage stage;
    stage.start({") . . . . R R", " . . . . *w"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), (BoardRows{")", " *w"}));
}

TEST(Specials, AFlockFillsTheLineBelowTheBoardBeforeItStartsAnother) {
    BoardStage stage;
    stage.start({"B B B . R R R", " . . . Yw", ". . . Yw Yw"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.rows(), (BoardRows{"B B B", " Yw Yw Yw"}));
    EXPECT_EQ(stage.reports.score, 4 * 15);

    stage.start({"B . . . R R R", " . . . Yw", ". . . Yw Yw"});
    stage.play(Red, 16);
    EXPECT_EQ(stage.board().grid.getBubbles().size(), 4u);
}

TEST(Specials, TheLastShotEndsOnceWhenItsEffectsAreOver) {
    const struct {
        BoardRows rows;
        int wins;
        int losses;
    } cases[] = {
        {{"Y . . . . Q"}, 1, 0},         {{"Y:22 G . . . Q"}, 0, 1}, {{". . . . * *"}, 1, 0},
        {{"Y . . . . L"}, 1, 0},         {{"Y . . . . < B"}, 0, 1},  {{"Y . . . . T #"}, 0, 0},
        {{"Y . . . . - #"}, 0, 1},       {{"Y . . . . p #"}, 0, 1},  {{"", "", ". . . . . C Y"}, 1, 0},
        {{". . G . . x", " . )"}, 0, 1},
    };
    BoardStage stage;
    for (const auto& [rows, wins, losses] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        stage.start(rows, {.shots = 1});
        // With three rows the target is the cloud in 26, which 36 touches from below.
        stage.play(Red, rows.size() == 3 ? 36 : 16);
        EXPECT_EQ(stage.reports.wins, wins);
        EXPECT_EQ(stage.reports.losses, losses);
        // Aiming stays open just where neither end was reported: T adds shots, so the last shot
        // was not the last after all.
        EXPECT_EQ(stage.board().aim.canAim(), wins + losses == 0);
    }
}

} // namespace
