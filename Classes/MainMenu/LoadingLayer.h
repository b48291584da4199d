#pragma once

#include "MainMenu/MapArt.h"
#include "engine/scene/Layer.h"

class LoadingLayer;

/// Whoever shows a loading cover.
class LoadingAsycDelegate {
public:
    virtual ~LoadingAsycDelegate() = default;

    /// What the cover has loaded stays in the caches for as long as it lives.
    virtual void textureLoaderDidFinishLoad(LoadingLayer* cover) = 0;
    virtual void textureLoaderWillStart(LoadingLayer*) {}
    virtual void textureLoaderRefreshProgress(LoadingLayer*, float /*progress*/) {}
};

/// What a cover loads. With any other number it loads nothing and never reports.
enum class LoadingSceneID { Map = 1 };

/// A black screen with a dragon and a "loading" caption. Once the scene has faded in, it loads that scene's files in
/// one go and tells its delegate.
class LoadingLayer : public engine::Layer {
public:
    /// The delegate is not owned.
    static LoadingLayer* createWithSceneID(LoadingSceneID sceneID, LoadingAsycDelegate* delegate);
    bool initWithSceneID(LoadingSceneID sceneID, LoadingAsycDelegate* delegate);

    void onEnterTransitionDidFinish() override;

private:
    void loadMainResources();

    LoadingSceneID sceneID_ = LoadingSceneID::Map;
    LoadingAsycDelegate* delegate_ = nullptr;
    ScreenArt art_;
    MapArt mapArt_;
};
