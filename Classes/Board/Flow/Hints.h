#pragma once

#include "Board/BoardComponent.h"
#include "Foundation/GameCodes.h"
#include "engine/scene/Node.h"

/// The board's own teaching aids, and the moment at which it asks the scene for a tutorial page.
class Hints : public BoardComponent {
public:
    /// Tutorial steps that the board has rules for. A step has the number of its level.
    static constexpr int kSwapStep = 2;
    static constexpr int kBankShotStep = 3;
    static constexpr int kMagicBallStep = 20;
    static constexpr int kSwapLevel = kSwapStep;

    using BoardComponent::BoardComponent;

    void setHelp(int step, int type);
    /// 0 when the level has none, or has shown it.
    int getPendingHelpStep() const { return helpType_ != 0 ? helpStep_ : 0; }
    bool isPagePending(int step) const { return helpType_ == kPageHelpType && helpStep_ == step; }
    /// The step whose page the board last asked the scene for, until the shooter is next ready; 0 when none. The
    /// first page holds it until it closes, since the scene then hands the board back its turn.
    int getAskedHelpStep() const { return askedStep_; }
    /// Runs whenever the shooter is ready.
    void createHelpAlertLayer();
    void removeHelpShadowLayer();

    /// Suggests a swap to a player who has been idle.
    void update(float dt);
    void resetIdleTime() { idleTime_ = 0; }
    /// A touch has been taken, so the aiming and swapping hints give way.
    void noteTouch();
    void removeArrowFingerSprite();

    /// Shows where to tap with the booster that has just been armed.
    void doFingerClickAction();
    void stopFingerClickAction();

    /// The board is dimmed from the first of these calls until as many of the second have followed.
    void createHelpLightShadow();
    void removeHelpLightShadow();

private:
    bool checkWhetherNeedHelpBooster();
    void initArrowFingerSprite();
    void enableArrowFingerSprite();
    void doExchangeSpriteAction();
    /// Runs a last motion on the swap hint, and then hides it.
    void endExchangeAfter(engine::Action* motion);
    void exchangeActionCallBack();

    int helpStep_ = 0;
    int helpType_ = 0;
    int askedStep_ = 0;

    engine::RefPtr<engine::Node> arrowSprite_;
    engine::RefPtr<engine::Node> arrowFingerSprite_;
    bool isArrowFingerShown_ = false;

    engine::RefPtr<engine::Node> arrowAroundSprite_;
    float idleTime_ = 0;

    engine::RefPtr<engine::Node> helpClickArmature_;
    bool isFingerClickShown_ = false;

    engine::RefPtr<engine::Node> lightShadowLayer_;
    int lightShadowCount_ = 0;
};
