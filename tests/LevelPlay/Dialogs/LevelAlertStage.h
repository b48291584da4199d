/*
 * Plays the level's side of its dialogs for tests. Dialogs ask it for stars, shop state and
 * whether a life is at stake, and get the plain fields that a test sets. What they request in
 * return is noted in lists: exit questions in one, departures for the map in the other.
 */
#pragma once

#include <gmock/gmock.h>

#include "Foundation/App/SceneRouter.h"
#include "LevelPlay/Dialogs/LevelAlertDelegate.h"
#include "tests/Dialogs/DialogStage.h"

namespace test {

/// Hosts the dialogs of a level in place of its scene, and notes where they leave for.
class LevelAlertStage : public BasicDialogStage<LevelAlertDelegate>, private SceneRouter {
protected:
    using Arrival = std::pair<MainMenuAlertType, int>;

    static constexpr int kLevel = 57;
    static constexpr const char* kClose = "AlertButton/close.png";

    LevelAlertStage() {
        // The router is global, so the destructor clears it before this object is gone.
        SceneRouter::setCurrent(this);
        // The config is shared, so a hard mode set by an earlier test could carry over.
        config().setIsHardMode(false);
    }
    ~LevelAlertStage() override { SceneRouter::setCurrent(nullptr); }

    static LevelCfg& config() { return *GameConfig::sharedGameConfig()->getLevelCfgWithLevel(kLevel); }

    int getCurrentLevel() const override { return kLevel; }
    int getStarNumber() const override { return stars; }
    bool whetherDecuteHeart() const override { return lifeAtStake; }
    bool whetherHaveBuyCoin() const override { return shopOpen; }
    void showExitAlert(bool show) override { exitRequests.push_back(show); }
    void showSettingAlert() override {}
    void releaseResources() override {}

    GameUser& user = gameUser();
    int stars = 3;
    bool lifeAtStake = false;
    bool shopOpen = false;
    std::vector<bool> exitRequests;
    std::vector<Arrival> arrivals;

private:
    // The departure is only noted; no scene is built.
    engine::Scene* makeMapScene(MainMenuAlertType type, int level, bool) override {
        arrivals.emplace_back(type, level);
        return nullptr;
    }
};

} // namespace test
