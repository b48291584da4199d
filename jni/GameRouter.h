/*
 * Answers the three scene requests of SceneRouter by calling the layer that builds each scene, and
 * keeps no state of its own.
 */
#pragma once

#include "Editor/EditMainLayer.h"
#include "Foundation/App/SceneRouter.h"
#include "LevelPlay/GameLayer.h"
#include "MainMenu/MainMenuLayer.h"

/// Makes the game's scenes for the layers below, which cannot name them.
class GameRouter : public SceneRouter {
protected:
    engine::Scene* makeLevelScene(int level, engine::Dictionary* boosts, GameMode mode) override {
        // Despite the order in the callee's name, the level is passed before the boosts.
        return GameLayer::sceneWithBoostsAndLevel(level, boosts, mode);
    }
    engine::Scene* makeMapScene(MainMenuAlertType arrival, int level, bool withLoading) override {
        return MainMenuLayer::sceneWithMainType(arrival, level, withLoading);
    }
    engine::Scene* makeEditorScene() override { return EditMainLayer::scene(); }
};
