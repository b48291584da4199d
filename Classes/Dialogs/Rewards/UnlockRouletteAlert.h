#pragma once

#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"

/// Tells a player who is not there yet at which level the lucky spin opens. It moves its own panel, so it is shown
/// without one of the kit's animations.
class UnlockRouletteAlert : public KRAlertBase {
public:
    static UnlockRouletteAlert* create();
    bool init() override;

    bool keyBackPressed() override;

protected:
    engine::Sprite* getBGSprite() override { return nullptr; }
    void loadResources() override;
    void unloadResources() override { art_.release(); }
    void didShow() override;

private:
    void initLayer();
    void initContent();
    void okButtonCallBack();
    void enableTouch() { buttons_->setEnabled(true); }
    void disableTouch() { buttons_->setEnabled(false); }

    ScreenArt art_;
    engine::RefPtr<engine::Node> panel_;
    engine::RefPtr<engine::Menu> buttons_;
    bool closing_ = false;
};
