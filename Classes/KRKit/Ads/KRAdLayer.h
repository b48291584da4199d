#pragma once

#include "engine/scene/Layer.h"

namespace korvane {

/// The base of a scene's layer that makes room for a banner. While it is on stage its two hooks are called in turn as
/// banners come and go.
class KRAdLayer : public engine::Layer {
public:
    /// Starts in the normal layout.
    bool init();

    /// Moves the bottom controls above the banner.
    virtual void willChangeToAdUI() = 0;
    virtual void willChangeToNormalUI() = 0;
    virtual void willShowAd(engine::Object* sender);
    virtual void willDismissAd(engine::Object* sender);

    /// Whether the banner layout is applied.
    bool isAdUI() const { return adUI_; }

    void onEnter() override;
    /// Ends all of the layer's observations, also those of a subclass.
    void onExit() override;

private:
    bool adUI_ = false;
};

} // namespace korvane
