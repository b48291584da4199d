#pragma once

#include "Foundation/GameCodes.h"
#include "GameUtil/ScreenArt.h"
#include "engine/scene/Layer.h"

class VideoGiftLayer;

class VideoGiftLayerDelegate {
public:
    /// The claim button was pressed; the layer removes itself afterwards.
    virtual void VideoGiftLayerDidCollect(VideoGiftLayer* layer) = 0;

protected:
    ~VideoGiftLayerDelegate() = default;
};

/// The lucky spin's gift box, opening over the whole screen. It only shows a booster that the player has already.
class VideoGiftLayer : public engine::Layer {
public:
    /// Ahead of the wheel and its menu.
    static constexpr int kTouchPriority = -1034;

    static VideoGiftLayer* create(BoostType booster) { return engine::make<VideoGiftLayer>(booster); }
    explicit VideoGiftLayer(BoostType booster);

    /// Not owned.
    void setDelegate(VideoGiftLayerDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void loadResources();
    void addClaimButton();
    void addGift(BoostType booster);
    void collectAction();

    ScreenArt art_;
    VideoGiftLayerDelegate* delegate_ = nullptr;
};
