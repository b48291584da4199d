#pragma once

#include "LevelPlay/GameLayer.h"
#include "engine/scene/Scene.h"

/// Plays a level as it was just edited, without boosters and for no life. Its exits are those of any level.
class EditGameLayer : public GameLayer {
public:
    static engine::Scene* sceneWithLevel(int level, GameMode mode) {
        return engine::Scene::createWith(createWithLevel(level, mode));
    }
    static EditGameLayer* createWithLevel(int level, GameMode mode) {
        return engine::create<EditGameLayer>(&EditGameLayer::initWithLevel, level, mode);
    }
    bool initWithLevel(int level, GameMode mode) { return initWithBoostsAndLevel(level, nullptr, mode); }
};
