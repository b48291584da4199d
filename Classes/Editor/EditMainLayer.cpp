/*
 * Opens the editor's map in two ways: at the start with level 0, and on the way back with the
 * level just edited. Both raise the unlock level before the base class sets the map up, so that
 * every level is open. A tap then replaces the scene with the editing screen.
 */
#include "Editor/EditMainLayer.h"

#include "Editor/LevelEditLayer.h"
#include "Foundation/Save/DataSource.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene* EditMainLayer::scene() {
    return Scene::createWith(create());
}

EditMainLayer* EditMainLayer::create() {
    return engine::create<EditMainLayer>(&EditMainLayer::init);
}

bool EditMainLayer::init() {
    gameUser().setUnlockLevel(kLevelCount);
    return initWithMainType(MainMenuAlertType::Plain, 0, false);
}

Scene* EditMainLayer::sceneWithLevel(int level) {
    return Scene::createWith(createWithLevel(level));
}

EditMainLayer* EditMainLayer::createWithLevel(int level) {
    return engine::create<EditMainLayer>(&EditMainLayer::initWithLevel, level);
}

bool EditMainLayer::initWithLevel(int level) {
    gameUser().setUnlockLevel(kLevelCount);
    return initWithMainType(MainMenuAlertType::Plain, level, true);
}

void EditMainLayer::pagePointClickedCallBack(int level) {
    Director::shared().replaceScene(LevelEditLayer::scene(level), LevelEditLayer::kFadeSeconds);
}
