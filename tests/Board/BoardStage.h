#pragma once

#include <vector>

#include "Board/Board.h"
#include "Board/BubbleLayer.h"
#include "tests/Board/BoardText.h"
#include "tests/support/Stage.h"
#include "tests/support/TestPackage.h"

namespace test {

/// What a board has told its scene.
struct BoardReports {
    int score = 0;
    int wins = 0;
    int losses = 0;
    int animalsCounted = 0;
    int lowShotWarnings = 0;
    std::vector<GameLayerAction> actions;
    std::vector<int> helpSteps;
    std::vector<BoostType> usedBoosters;

    int count(GameLayerAction action) const { return static_cast<int>(std::ranges::count(actions, action)); }
};

struct BoardSetup {
    int shots = 20;
    /// A level without rules of its own. Colours are never shifted.
    int level = 9;
    /// Applied before the shooter starts.
    std::vector<BoostType> startBoosters;
    int helpStep = 0;
    BubbleColor firstBubble = BubbleColor::None;
    long seed = 1;
};

/// A bare level scene for one board after another. Its package has blank bubbles and no other art.
///     BoardStage stage;
///     stage.start({"R R B"});
///     stage.play(BubbleColor::Red, 11);
///     EXPECT_EQ(stage.rows(), BoardRows{". . B"});
class BoardStage : public Stage, private BubbleLayerDelegate {
public:
    explicit BoardStage(engine::Size frame = {768, 1280});
    ~BoardStage() override;

    /// A record in dragon mode when the rows hold animals, and in bubble mode otherwise.
    static LevelCfg* makeLevel(const BoardRows& rows, const BoardSetup& setup = {});
    /// Replaces the board. The intro has only begun.
    void open(LevelCfg* level, const BoardSetup& setup = {});
    /// Opens a board and waits until its shooter is ready.
    void start(const BoardRows& rows, const BoardSetup& setup = {});

    BubbleLayer& layer() const { return *layer_; }
    Board& board() const { return layer_->getBoard(); }
    BoardRows rows() const { return toRows(board().grid); }

    /// Recolours the ready bubble.
    void load(BubbleColor color);
    /// Where to touch for an angle in degrees.
    engine::Point aimPoint(float angle) const;
    void shoot(float angle) { tap(aimPoint(angle)); }
    /// Shoots at an angle for which the guide line marks this cell, without a bounce if there is one.
    void shootAt(int cell);
    /// Loads a colour, shoots it into a cell and settles.
    void play(BubbleColor color, int cell);

    /// Steps until the shot has landed.
    void waitForLanding();
    /// Steps until the board is at rest and has stayed so for a while, and fails the test when it does not.
    void settle();

    BoardReports reports;

private:
    void doGameLayerAction(GameLayerAction action) override;
    GameMode getGameMode() const override { return gameMode_; }
    bool getIsNeedHelp() const override { return false; }
    void setIsNeedHelp(bool) override {}
    void createHelpLayerWithStep(int step) override { reports.helpSteps.push_back(step); }
    void setIsHaveShotBubble(bool) override {}
    void useBoosterCallBack(BoostType boost) override { reports.usedBoosters.push_back(boost); }
    void showBubbleOrTimeLessLeftAction(bool, int) override { ++reports.lowShotWarnings; }
    void addTotalScore(int points) override { reports.score += points; }
    bool checkAnimalsSaved() override { return ++reports.animalsCounted >= animals_; }
    void addAnimals(engine::Point) override;
    void doMenuEnable(bool) override {}
    void enableBackKey() override {}
    void gameOver() override { ++reports.wins; }
    void doWinFailedAction(bool won) override { ++(won ? reports.wins : reports.losses); }

    /// Every missing picture is logged.
    LogCapture log_;
    TestPackage package_;
    engine::RefPtr<BubbleLayer> layer_;
    GameMode gameMode_ = GameMode::Bubble;
    int animals_ = 0;
    int animalsArrived_ = 0;
};

} // namespace test
