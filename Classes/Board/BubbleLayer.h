#pragma once

#include <memory>
#include <vector>

#include "Board/BubbleLayerDelegate.h"
#include "Board/Flow/GameStatus.h"
#include "Board/Shooter/ShooterLoad.h"
#include "engine/scene/Layer.h"

class Bubble;
class LevelCfg;
struct Board;

/// The playing board of one level, as the level scene sees it. It takes the touches that aim and shoot, and passes
/// everything on to the components of its Board. It has no timer of its own: the scene calls update() on every step.
class BubbleLayer : public engine::Layer {
public:
    /// The delegate is not retained.
    static BubbleLayer* createWithLevelDelegate(BubbleLayerDelegate* delegate, int level);
    /// The same for a record that does not come from the level source.
    static BubbleLayer* createWithLevelCfg(BubbleLayerDelegate* delegate, int level, LevelCfg* levelCfg);
    BubbleLayer();

    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // The course of a level

    /// Lifts the page until its lowest row is clear of the shooter, then reports IntroFinished.
    void doMoveStepsWithBottomBubble();
    /// Starts the shooter.
    void doShotBubbleActionCallBack(const ShooterLoad& load = {});
    GameStatus getGameStatus() const;
    void setGameStatus(GameStatus status);
    /// The board has been finished or has run out of shots, and reports that to the scene once everything has settled.
    bool isEndComing() const;
    /// Something is under way that comes to rest by itself, such as a shot and what it sets off.
    bool isSettling() const;
    bool getIsReady() const;
    /// Falling bubbles stand still under a dialog.
    void setIsAlertShow(bool isShown);
    void doPauseDismiss();
    void doPlayOnInitBubble();
    /// Has the board finish once the shot in flight has landed.
    void setIsAnimalSaveComplete(bool isComplete);
    /// Finishes the board now.
    void animalSaveComplete();
    /// Holds and stops the board's own actions, for a scene that is being left.
    void stopWhenRelease();

    // Shots left

    int getBubbleTimeNumber() const;
    void setBubbleTimeNumber(int count);
    /// Pulses the count while it is low.
    void doNumberLabelAction();
    void doPlayOnOverAction();
    bool getIsBubbleOrTimeFlag() const { return isBubbleOrTimeFlag_; }
    void setIsBubbleOrTimeFlag(bool isWarning) { isBubbleOrTimeFlag_ = isWarning; }

    // Bubbles

    const engine::Map<int, Bubble>& getBubbles() const;
    const std::vector<BubbleColor>& getBubbleColors() const;
    int getLineIndexOfBottomBubble() const;
    int getToClearBubbleNumber() const;
    /// Each of these may be null.
    Bubble* getMovingBubble() const;
    Bubble* getReadyBubble() const;
    Bubble* getWaitBubble() const;
    /// The booster that the bubble's props stand for.
    BoostType getReadyBubbleProps() const;
    BoostType getWaitBubbleProps() const;

    // Boosters

    void beginWithBoosterEffect(BoostType boost);
    void useBooster(BoostType boost);
    void cancleBooster(BoostType boost);
    /// While the shooter swaps, arms or disarms, useBooster and cancleBooster do nothing.
    bool getIsSwitchingBubbles() const;
    /// A booster given free for the first ready bubble.
    void setHelpOrVideoProps(BoostType boost);
    void changeBubbleProps(BubbleProps props);
    bool getIsEnergyFull() const;
    void removeEnergySprite();

    // The guide line and tutorials

    /// Angles are degrees from straight up, clockwise.
    void changeDirectLineSprite(bool show, float angle);
    void clickBoosterHideLineGuide();
    void setDirectRotation(float angle);
    /// From the space of the aiming arrow to the world.
    engine::Point getPointWithBubbleLayer(engine::Point point) const;
    /// Where a cell of a level of eight or nine lines is in the world, counted from the bottom of a taller level.
    engine::Point getTaughtCellPoint(int cell) const;
    /// The centre of a bubble in the lowest line, in the world.
    engine::Point getLowestBubblePoint() const;
    void createHelpAlertLayer();
    void removeHelpShadowLayer();
    void setIsShowLeadLight(bool isShown);

    // Characters

    void initRoleLayer();
    void stopRoleHappy();
    void stopFlyBubbleAniamtion();

    /// For tests and tools.
    Board& getBoard() const { return *board_; }

protected:
    ~BubbleLayer() override;

private:
    bool initWithLevelDelegate(BubbleLayerDelegate* delegate, int level, LevelCfg* levelCfg);

    std::unique_ptr<Board> board_;
    bool isBubbleOrTimeFlag_ = false;
};
