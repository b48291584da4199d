#pragma once

#include "Foundation/GameCodes.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"

namespace engine {
class Armature;
}

/// The banner that tells a level's goal. It leaves by itself after a while, or sooner on a touch or the back key.
class LevelGoalAlert : public KRAlertBase {
public:
    static LevelGoalAlert* createWithLevel(int level);
    bool initWithLevel(int level);

    using KRAlertBase::dismiss;
    using KRAlertBase::showInNode;
    void showInNode(engine::Node* parent) override;
    /// Plays the picture's leaving animation first. Only the first call counts.
    void dismiss() override;
    bool keyBackPressed() override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    engine::Sprite* getBGSprite() override;
    void didShow() override;

private:
    engine::Node* createGoalLabel();
    void showLevelGoalArmature();
    void playGoalAnimation(const char* phase);
    void dismissLevelGoalArmature();
    /// The base's own leaving, once the picture has left.
    void dismissAfterArmatrue();

    ScreenArt art_;
    GameMode gameMode_ = GameMode::Bubble;
    bool isHard_ = false;
    bool dismissWhenShown_ = false;
    bool isLeaving_ = false;
    engine::RefPtr<engine::Armature> armature_;
};
