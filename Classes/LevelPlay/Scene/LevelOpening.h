#pragma once

#include <deque>

#include "Foundation/GameCodes.h"
#include "KRKit/KRSupport/KRAlertBase.h"

namespace engine {
class Dictionary;
}

struct LevelScene;

/// Everything before the first shot, each part starting when the one before has ended: the consent dialog if it is
/// still due, the board's lift, the goal banner, and the show of each start booster.
class LevelOpening final : public KRAlertBaseDelegate {
public:
    explicit LevelOpening(LevelScene& scene) : scene_(scene) {}

    /// Queues the chosen start boosters, and looks whether the level teaches one of the bar.
    void prepare(const engine::Dictionary* boosts);
    /// The scene has come on stage.
    void arrive();
    /// The board's lift has ended.
    void initLevelGoalLayer();
    /// Applies the boosters that are left at once; ignored unless one is being shown.
    void skipBoostsAction();
    /// Gives the board a booster's effect or its extra shots.
    void doBoostActionWithBoostID(BoostType boost);
    /// Applies a booster and lets the player shoot.
    void buyBoostActionCallBack(BoostType boost);

    void alertBaseDidShow(KRAlertBase* alert) override;
    void alertBaseDidDismiss(KRAlertBase* alert) override;

private:
    void dealWithBoostersInGame(const engine::Dictionary* boosts);
    void findTaughtBooster();
    void showTarget();
    void initBoostsLayer();
    void initBoostAction(BoostType boost);
    void boostActionCallBack();
    void removeShownBoost();
    void beginGame();

    LevelScene& scene_;
    /// Not applied yet; the first may be on show.
    std::deque<BoostType> boosts_;
    /// Goes onto the first ready bubble for free.
    BoostType helpOrVideoProps_ = BoostType::None;
    engine::RefPtr<engine::Node> shownPicture_;
    engine::RefPtr<engine::Node> shownName_;
};
