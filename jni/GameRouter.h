#pragma once

#include "Foundation/App/SceneRouter.h"
#include "MainMenu/MainMenuLayer.h"

/// Makes the game's scenes for the layers below, which cannot name them.
class GameRouter : public SceneRouter {
protected:
    engine::Scene* makeMapScene(MainMenuAlertType arrival, int level, bool withLoading) override {
        return MainMenuLayer::sceneWithMainType(arrival, level, withLoading);
    }
};
