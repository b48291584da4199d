#pragma once

#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"

/// Asks the player to accept the terms of use and the privacy policy, and links to both. Accepting is saved at once;
/// the scene reads the outcome from the player's record when the dialog has gone.
class GDPRConsentAlert : public KRAlertBase {
public:
    static GDPRConsentAlert* create();
    bool init() override;

    /// Closes it without consent.
    bool keyBackPressed() override;
    void closeAlert();
    void enableTouch() { buttons_->setEnabled(true); }
    void disableTouch() { buttons_->setEnabled(false); }

protected:
    engine::Sprite* getBGSprite() override { return nullptr; }
    void loadResources() override { art_.addSheet("AlertLayer/ConsentLayer.plist"); }
    void unloadResources() override { art_.release(); }
    void didShow() override;

private:
    enum class Item { Terms = 1, Privacy = 2, Accept = 3 };

    void initButtons();
    void menuItemCallBack(Item item);

    ScreenArt art_;
    engine::RefPtr<engine::Menu> buttons_;
};
