#pragma once

#include <memory>

#include "Board/BubbleLayerDelegate.h"
#include "KRKit/Ads/KRAdLayer.h"
#include "LevelPlay/Dialogs/LevelAlertDelegate.h"
#include "LevelPlay/Hud/BoosterInLayerDelegate.h"
#include "LevelPlay/Hud/ScoreTitleDelegate.h"

namespace engine {
class Dictionary;
class Scene;
} // namespace engine

struct LevelScene;

/// The layer on which a level is played. It holds the board between the score title and the booster bar, and hosts
/// every dialog of a level. Board, bars and dialogs talk to this class, which passes their reports on to the
/// components of its LevelScene.
class GameLayer : public korvane::KRAdLayer,
                  public BubbleLayerDelegate,
                  public ScoreTitleDelegate,
                  public BoosterInLayerDelegate,
                  public LevelAlertDelegate {
public:
    /// `boosts` holds the chosen start boosters by decimal id, and may be null.
    static engine::Scene* sceneWithBoostsAndLevel(int level, engine::Dictionary* boosts, GameMode mode);
    static GameLayer* createWithBoostsAndLevel(int level, engine::Dictionary* boosts, GameMode mode);
    GameLayer();
    bool initWithBoostsAndLevel(int level, engine::Dictionary* boosts, GameMode mode);

    /// Plays on, undrawn, a level on stage that has been decided, until it has recorded the result or asks the player
    /// something, such as whether to play on; for a minute of game time at most. Its ending takes seconds to record
    /// the result, which a close meanwhile would lose. Returns whether it took a step.
    static bool playOutDecidedLevel();

    /// The scene behind a dialog's delegate; null when the dialog is shown by another.
    static GameLayer* from(AlertInfoDelegate* delegate) { return dynamic_cast<GameLayer*>(delegate); }

    /// Builds the same level anew, in place.
    void restartGame(engine::Dictionary* boosts);
    /// Lets go of the level's art, before the map is loaded. Running it twice does no harm.
    void releaseResources() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onBackKey() override;
    void willChangeToAdUI() override {}
    void willChangeToNormalUI() override {}

    // The running level

    int getCurrentLevel() const override { return currentLevel_; }
    GameMode getGameMode() const override { return gameMode_; }
    /// The player has no stars for this level yet.
    bool getIsNewLevel() const { return isNewLevel_; }
    int getStarNumber() const override;
    /// The level teaches a booster of the bar, which has not been shot yet.
    bool getIsNeedHelp() const override { return isNeedHelp_; }
    void setIsNeedHelp(bool isNeeded) override { isNeedHelp_ = isNeeded; }
    bool getIsHaveShotBubble() const { return isHaveShotBubble_; }
    void setIsHaveShotBubble(bool hasShot) override { isHaveShotBubble_ = hasShot; }
    /// Whether leaving now costs the life: a shot was made, and no unlimited lives run.
    bool whetherDecuteHeart() const override;

    // For the dialogs

    void alertInfoDidClickedMenuItem(AlertInfoBase* alert, int tag) override;
    void alertInfoDidDismiss(AlertInfoBase* alert) override;
    void setLayerKeyPadEnabled(AlertInfoBase* alert, bool enabled) override;
    void alertHelpLayerWithStep(AlertInfoBase* alert, int step) override;
    /// True opens the quit dialog; false brings the pause dialog back.
    void showExitAlert(bool show) override;
    void showSettingAlert() override;
    /// Whether the coin shop is open.
    bool whetherHaveBuyCoin() const override;

    // For the tutorial

    void createHelpLayerWithStep(int step) override;
    /// Removes the tutorial page, which lives on to the end of the frame, and every shadow that goes with it.
    void removeHelpLayer();
    /// Lights up the button of the booster that a step teaches, or ends that.
    void showShadowLayer(bool show, int step);
    /// Turns the aiming arrow; degrees from straight up, clockwise.
    void setBubbleRotation(float degrees);
    /// Gives the ready bubble these props, as a booster would.
    void useColorBubble(BubbleProps props);
    /// From the space of the aiming arrow to the world.
    engine::Point getPointWithBubbleLayer(engine::Point point) const;
    /// Where a cell of a level of eight or nine lines is in the world, counted from the bottom of a taller level.
    engine::Point getTaughtCellPoint(int cell) const;
    /// The centre of a bubble in the board's lowest line, in the world.
    engine::Point getLowestBubblePoint() const;
    /// Where the score title shows, in the world.
    engine::Rect getScoreTitleRect() const;

    // For the board

    void doGameLayerAction(GameLayerAction action) override;
    void useBoosterCallBack(BoostType boost) override;
    void showBubbleOrTimeLessLeftAction(bool show, int count) override;
    void addTotalScore(int points) override;
    bool checkAnimalsSaved() override;
    void addAnimals(engine::Point position) override;
    void doMenuEnable(bool enable) override;
    void enableBackKey() override;
    void gameOver() override;
    void doWinFailedAction(bool won) override;

    // For the score title

    int getBubbleNumber() const override;
    void doAnimalSaveComplete() override;
    void collectStar(int index, int order) override;

    // For the booster bar

    void buyBooster(BoostType boost) override;
    void clickBooster(BoostType boost) override;
    bool checkEnableWithBoosterID(BoostType boost) const override;
    bool checkWhetherCanClickBooster() const override;
    void pauseAlertShow() override;

    /// For tests and tools.
    LevelScene& getLevelScene() const { return *scene_; }

protected:
    ~GameLayer() override;

private:
    void beginAttempt(engine::Dictionary* boosts);
    bool checkWhetherFullEnergy() const;

    std::unique_ptr<LevelScene> scene_;
    int currentLevel_ = 1;
    GameMode gameMode_ = GameMode::Bubble;
    bool isNewLevel_ = true;
    bool isNeedHelp_ = false;
    bool isHaveShotBubble_ = false;
};
