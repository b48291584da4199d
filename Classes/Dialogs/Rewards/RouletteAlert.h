#pragma once

#include "Dialogs/Rewards/PendingReward.h"
#include "Dialogs/Rewards/RouletteWheel.h"
#include "Dialogs/Rewards/SpinOfferView.h"
#include "Dialogs/Rewards/VideoGiftLayer.h"
#include "KRKit/KRSupport/KRAlertBase.h"

/// Why the wheel was opened. Only the analytics care.
enum class RouletteAlertAutoPop { Player = 0, NoLives = 1, Map = 2, LevelStart = 3 };

/// The lucky spin, paid for with a rewarded video. The prize is drawn when the video completes; the wheel then turns to
/// it, the prize flies to the top bar or comes out of its gift box, and the dialog closes. It spins at most once.
class RouletteAlert : public KRAlertBase, public VideoGiftLayerDelegate {
public:
    static RouletteAlert* create(RouletteAlertAutoPop source);

    /// Always takes the key.
    bool keyBackPressed() override;
    void VideoGiftLayerDidCollect(VideoGiftLayer*) override { dismiss(); }

    void onEnter() override;
    void onExit() override;

protected:
    engine::Sprite* getBGSprite() override { return nullptr; }
    void loadResources() override;
    void unloadResources() override { art_.release(); }
    float alertShadowOpacity() const override { return 0.8f; }

private:
    bool initWithSource(RouletteAlertAutoPop source);
    void initLayer();
    void report(const char* what) const;

    void closeButtonCallBack();
    void watchButtonCallBack();
    void videoAdsDidCache();
    void videoAdsDidDismiss();
    void refreshOfferSoon();
    void enableTouch() { menu_->setEnabled(true); }
    void disableTouch() { menu_->setEnabled(false); }

    void startSpin();
    void showCollectAction();
    void showCollectCoinsAction(engine::Point start);
    void showCollectLivesAction(engine::Point start, int lives);
    void showCollectGiftAction(BoostType booster);
    /// Each coin or life as it lands. The prize is credited once, when the last one is in.
    void oneCoinCollected() {}
    void oneLifeCollected() {}
    void collectAniFinished();

    ScreenArt art_;
    RouletteAlertAutoPop source_ = RouletteAlertAutoPop::Player;
    engine::RefPtr<RouletteWheel> wheel_;
    engine::RefPtr<SpinOfferView> offer_;
    bool spinning_ = false;
    spin::Result result_;
    engine::RefPtr<PendingReward> reward_;
};
