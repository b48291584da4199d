/*
 * Plays the shooter's line of up to three bubbles through taps, shots, boosters and tutorials, and
 * reads back its colours. Tests start a stage, usually force known colours with setLine, act, let
 * the animations settle and compare lineOf. Forcing the colours comes after the start, because the
 * start fills the line itself.
 */
#include <gmock/gmock.h>

#include "Foundation/Config/LevelCfg.h"
#include "tests/Board/BoardStage.h"

using test::BoardRows;
using test::BoardStage;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum BubbleColor;

namespace {

constexpr engine::Point kOnShooter{240, 180};

// Empty places are skipped, so the length tells how many bubbles there are but not where a gap is:
// a lone bubble in Wait reads the same as one in Ready.
std::vector<BubbleColor> lineOf(const BoardStage& stage) {
    std::vector<BubbleColor> colors;
    for (const ShooterPlace place : {ShooterPlace::Ready, ShooterPlace::Wait, ShooterPlace::Queue}) {
        if (const Bubble* bubble = stage.board().shooter.getBubble(place)) colors.push_back(bubble->bubbleColor);
    }
    return colors;
}

void setLine(const BoardStage& stage, const std::vector<BubbleColor>& colors) {
    // The index is cast to a place, so colours go to Ready, Wait and Queue in that order. Each
    // place named must already hold a bubble.
    for (std::size_t place = 0; place < colors.size(); ++place) {
        stage.board().shooter.getBubble(static_cast<ShooterPlace>(place))->changeColor(colors[place]);
    }
}

TEST(Shooter, ATapTurnsTheLineAndAShotMovesItUp) {
    BoardStage stage;
    stage.start({"R Y B # # # # # # # #"}, {.shots = 3});
    setLine(stage, {Red, Yellow});
    stage.tap(kOnShooter);
    stage.settle();
    EXPECT_THAT(lineOf(stage), ElementsAre(Yellow, Red));

    stage.board().shooter.setIsSuperShooter(true);
    stage.board().shooter.initQueueBubble({Blue});
    // The line is Yellow, Red, Blue here. The tap sends the ready bubble to the back and moves the
    // others up, giving Red, Blue, Yellow.
    stage.tap(kOnShooter);
    stage.settle();
    EXPECT_THAT(lineOf(stage), ElementsAre(Red, Blue, Yellow));

    stage.shoot(10);
    stage.settle();
    EXPECT_THAT(lineOf(stage), ElementsAre(Blue, Yellow));
    stage.shoot(20);
    stage.settle();
    stage.tap(kOnShooter);
    stage.settle();
    EXPECT_THAT(lineOf(stage), ElementsAre(Yellow));
}

TEST(Shooter, AShotDuringASwapOrALandingBeforeTheLineHasMovedLosesNoBubble) {
    BoardStage stage;
    BoardRows rows(8, "# # # # # # # # # #");
    rows.back() = "R Y # # # # # # # #";
    stage.start(rows);
    setLine(stage, {Red, Yellow});
    stage.tap(kOnShooter);
    stage.step(3);
    // The shot leaves three frames after the tap, before the swap has settled.
    stage.shoot(2);
    stage.settle();
    EXPECT_THAT(lineOf(stage), ElementsAre(Yellow, testing::_));
    EXPECT_EQ(stage.layer().getReadyBubble()->getPosition(), positionOf(ShooterPlace::Ready));
    EXPECT_TRUE(stage.board().aim.canAim());
}

TEST(Shooter, WhatIsSetAsideForABoosterComesBack) {
    const struct {
        int shots;
        std::vector<BubbleColor> line;
    } cases[] = {{5, {Red, Yellow}}, {1, {Red}}};
    BoardStage stage;
    for (const auto& [shots, line] : cases) {
        stage.start({"R Y B"}, {.shots = shots, .level = 3});
        setLine(stage, line);
        Shooter& shooter = stage.board().shooter;
        shooter.backReadyWaitBubble();
        // The second bubble is in none of the three places now, so lineOf gives Red alone in both
        // cases.
        stage.wait(0.3f);
        EXPECT_THAT(lineOf(stage), ElementsAre(Red));
        shooter.haveWaitToReadyAfterShot();
        stage.settle();
        EXPECT_EQ(lineOf(stage), line);
    }
}

TEST(Shooter, OffersOnlyColoursThatAreInPlay) {
    BoardStage stage;
    const BoardRows rows{"P", " R", "Y", " DBV", "G"};
    stage.start(rows, {.level = 1});
    EXPECT_THAT(stage.layer().getBubbleColors(), UnorderedElementsAre(Yellow, Green));
    stage.start(rows, {.level = 4});
    EXPECT_THAT(stage.layer().getBubbleColors(), ElementsAre(Green));
    stage.start(rows);
    EXPECT_EQ(stage.layer().getBubbleColors().size(), 6u);

    stage.start({"B . . . . R R"});
    // The match in 16 removes the last reds from the board, so the red bubble still waiting has to
    // turn blue as well.
    setLine(stage, {Red, Red});
    stage.play(Red, 16);
    EXPECT_THAT(lineOf(stage), ElementsAre(Blue, Blue));
}

TEST(Shooter, TutorialsGetTheirColoursEvenWhenThereIsNoChoice) {
    BoardStage stage;
    // Several seeds show that the colours do not depend on the draw. The shot after the loop
    // continues the last stage started here.
    for (long seed = 1; seed <= 8; ++seed) {
        stage.start({"R B"}, {.firstBubble = Blue, .seed = seed});
        EXPECT_EQ(lineOf(stage).front(), Blue);
        stage.start({"R B"}, {.level = 2, .helpStep = 2, .firstBubble = Blue, .seed = seed});
        EXPECT_THAT(lineOf(stage), ElementsAre(Red, Blue));
    }
    stage.shoot(20);
    stage.settle();
    EXPECT_THAT(stage.reports.helpSteps, ElementsAre(2));

    stage.start({"B"}, {.level = 2, .helpStep = 2, .firstBubble = Blue});
    EXPECT_THAT(lineOf(stage), ElementsAre(Blue, Blue));
    stage.start({"B"}, {.level = 3, .helpStep = 3});
    EXPECT_THAT(lineOf(stage), ElementsAre(Blue, Blue));
}

} // namespace
