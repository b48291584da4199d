#pragma once

#include <string>

#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"
#include "KRKit/Language/KRLanguageHelper.h"

/// The nine languages in a grid. A pick takes effect at once and is reported to the delegate with the language's
/// number, so that the scene can redraw its texts; the dialog stays open. It slides in and out by itself: show it
/// without an animation.
class LanguageLayer : public KRAlertBase {
public:
    static LanguageLayer* create();
    bool init() override;

    static std::string getLanguageButtonName(korvane::KRLanguageType language);
    static std::string getLanguageContentName(korvane::KRLanguageType language);

    bool keyBackPressed() override;
    void enableTouch() { buttons_->setEnabled(true); }
    void disableTouch() { buttons_->setEnabled(false); }

protected:
    engine::Sprite* getBGSprite() override { return nullptr; }
    void loadResources() override { art_.addSheet("AlertLayer/LanguageLayer.plist"); }
    void unloadResources() override { art_.release(); }
    void didShow() override;

private:
    void initButtons();
    void addLanguage(korvane::KRLanguageType language, int column, int row);
    void showCheck();
    void refreshUI();

    void menuItemCallBack(korvane::KRLanguageType language);
    void closeButtonCallBack();

    ScreenArt art_;
    engine::RefPtr<engine::Node> panel_;
    engine::RefPtr<engine::Sprite> title_;
    engine::RefPtr<engine::Menu> buttons_;
    /// In the order of kLanguages.
    std::vector<engine::RefPtr<engine::Sprite>> checks_;
};
