#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The first screen. Once its picture is up it loads the configuration and the save, starts the services, and leads a
/// new player into level 1 and everybody else to the map.
class SplashLayer : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static SplashLayer* create() { return engine::create<SplashLayer>(&SplashLayer::init); }
    static const char* getSplashTextureFile() { return "Android/Splash.jpg"; }

    void onEnterTransitionDidFinish() override;

private:
    bool init();
    void loadAndEnterGame();
};
