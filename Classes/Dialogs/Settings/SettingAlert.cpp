/*
 * Builds the settings panel, drops it in and answers its switches, buttons and links. The menu
 * buttons_ holds everything that can be pressed, and its enabled state doubles as the flag for a
 * panel at rest: it starts disabled, didComeToRest enables it, and choosing a language or closing
 * disables it again. Switches write to AppSetting directly, while requests that the scene must
 * handle go to the delegate as codes. After Code::Language the panel waits aside until the
 * delegate calls showBackLanguageDismiss.
 */
#include "Dialogs/Settings/SettingAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/PolicyPages.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRGameCommon.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr float kButtonWait = 0.2f;

float dip() {
    return resNumber(-35, -55);
}

// Builds a pattern and has localized fill the braces for the current language: "rate" with "_on"
// gives SettingLayer/rate_{}_on.png.
std::string localizedFrame(const std::string& name, const char* state = "") {
    return localized("SettingLayer/" + name + "_{}" + state + ".png");
}

ui::Frames captions(const char* name) {
    return {localizedFrame(name, "_on"), localizedFrame(name, "_down")};
}

} // namespace

/// One on-or-off setting, and its column in pixels of a phone and of a tablet.
struct SettingAlert::Switch {
    Item item;
    const char* name;
    bool (AppSetting::*get)() const;
    void (AppSetting::*set)(bool);
    float x, tabletX;

    bool isOn() const { return (appSetting().*get)(); }

    ui::Frames frames() const {
        // The ending _on names the unpressed picture, not the state of the setting: sound switched
        // off gives sound_button_close_on.png and sound_button_close_down.png.
        const std::string stem = std::string("SettingLayer/") + name + (isOn() ? "_button" : "_button_close");
        return {stem + "_on.png", stem + "_down.png"};
    }
};

SettingAlert* SettingAlert::createWithDelegate(AlertInfoDelegate* delegate) {
    return engine::create<SettingAlert>(&SettingAlert::initWithDelegate, delegate);
}

bool SettingAlert::initWithDelegate(AlertInfoDelegate* delegate) {
    if (!AlertInfoBase::initWithDelegate(delegate)) return false;
    setShowShadowLayer(true);
    initAlert();
    ui::dropIn(getPanel(), dip(), [this] { didComeToRest(); });
    ui::fadeShadowIn(getShadowLayer());
    playEffect(Sfx::AlertShow);
    return true;
}

void SettingAlert::initAlert() {
    art_.addSheet("AlertLayer/SettingLayer.plist");
    Node* panel = ui::panel(art_.texture(largePanelFile()));
    addChild(panel);
    setPanel(panel);

    Sprite* title = ui::addTitlePlate(panel, localizedFrame("title"), resPoint({360, 840}, {598, 1435}), 1);
    localizedPictures_.emplace_back(title, "title");
    ui::put(panel, "SettingLayer/back.png", {panel->getContentCenter().x, resNumber(655, 1120)});

    buttons_ = ui::putMenu(panel, Menu::create(), 1);
    buttons_->setTouchPriority(kTouchPriority);
    buttons_->setEnabled(false);

    using S = AppSetting;
    addSwitch({Item::Sound, "sound", &S::getIsEffectSoundOn, &S::setIsEffectSoundOn, 165, 282});
    addSwitch({Item::Music, "music", &S::getIsBackgroundSoundOn, &S::setIsBackgroundSoundOn, 363, 618});
    addSwitch({Item::Notice, "notice", &S::getIsNoticeOn, &S::setIsNoticeOn, 561, 954});
    addLargeButton(Item::Rate, "rate", resNumber(460, 785));
    addLargeButton(Item::Support, "support", resNumber(328, 560));
    addLargeButton(Item::Language, "language", resNumber(195, 335));
    addLink(Item::Terms, "terms", resNumber(105, 185));
    addLink(Item::Privacy, "privary", resNumber(60, 110));
    addVersion();

    closeButton_ = ui::closeButton(panel, [this](MenuItem*) { closeAlertAction(); });
    buttons_->addChild(closeButton_);
    ui::popIn(closeButton_, 0.15f);
}

void SettingAlert::addSwitch(const Switch& toggle) {
    const float x = resNumber(toggle.x, toggle.tabletX);
    Sprite* caption = ui::put(getPanel(), localizedFrame(toggle.name), {x, resNumber(724, 1238)});
    localizedPictures_.emplace_back(caption, toggle.name);

    const ui::Frames frames = toggle.frames();
    MenuItemSprite* button = ui::button(frames.normal, frames.pressed, {});
    // The switch is copied because the one passed in is a temporary of initAlert. The button is
    // captured as a plain pointer, since a counted one held in its own callback would keep it
    // alive.
    button->setCallback([this, toggle, button](MenuItem*) { musicSoundMenuCallBack(toggle, button); });
    ui::put(buttons_, button, {x, resNumber(626, 1070)})->setTag(toInt(toggle.item));
}

void SettingAlert::addLargeButton(Item item, const char* name, float height) {
    MenuItemSprite* button =
        ui::captionedButton({"AlertButton/largebutton_on.png", "AlertButton/largebutton_down.png"}, captions(name),
                            resNumber(3, 6), [this, item](MenuItem*) { menuItemCallback(item); });
    ui::put(buttons_, button, {getPanel()->getContentCenter().x, height})->setTag(toInt(item));
    ui::popIn(button, kButtonWait);
    // Only the name pointer is kept here, so callers must pass text that outlives the panel, such
    // as the literals in initAlert.
    largeButtons_.emplace_back(button, name);
}

void SettingAlert::addLink(Item item, const char* name, float height) {
    MenuItemSprite* link =
        ui::zoomButton(localizedFrame(name), 0.9f, [this, item](MenuItem*) { gdprButtonCallBack(item); });
    ui::put(buttons_, link, {getPanel()->getContentCenter().x, height})->setTag(toInt(item));
    // Both the resting and the pressed image carry words, so both are listed for
    // refreshLanguageUI. The cast relies on both being sprites.
    for (Node* image : {link->getNormalImage(), link->getSelectedImage()}) {
        localizedPictures_.emplace_back(static_cast<Sprite*>(image), name);
    }
}

void SettingAlert::addVersion() {
    const String* version = KRGameCommon::getAppVersion();
    auto* label = KRLabelSpriteFrame::create("V:" + (version ? version->str() : ""), "SettingLayer/",
                                             "AlertLayer/SettingLayer.pvr.ccz");
    label->setCharacterOffset({resNumber(2, 3), 0});
    // Anchored at its right end, so a longer version grows to the left.
    label->setAnchorPoint({1, 0});
    ui::put(getPanel(), label, resPoint({675, 50}, {1140, 100}));
}

// Swaps the frames in place, leaving positions and callbacks alone. It loads no sheet, so the
// frames of the new language must already be available.
void SettingAlert::refreshLanguageUI() {
    for (const auto& [picture, name] : localizedPictures_) picture->setSpriteFrameName(localizedFrame(name));
    for (const auto& [button, name] : largeButtons_) ui::setCaptions(button, captions(name));
}

void SettingAlert::musicSoundMenuCallBack(const Switch& toggle, MenuItemSprite* button) {
    playEffect(Sfx::Button);
    (appSetting().*toggle.set)(!toggle.isOn());
    // isOn now gives the new value. Music that was on has just been set to false, so the track
    // stops here and the button takes its _button_close frames; music switched on is left to the
    // delegate to start.
    if (toggle.item == Item::Music) {
        toggle.isOn() ? send(Code::MusicOn) : GameSound::sharedGameSound()->stopBackground();
    }
    const ui::Frames frames = toggle.frames();
    button->setNormalImage(ui::picture(frames.normal));
    button->setSelectedImage(ui::picture(frames.pressed));
}

void SettingAlert::menuItemCallback(Item item) {
    playEffect(Sfx::Button);
    if (item == Item::Rate) {
        // Either flag leads straight to the rating page; only with both clear is the delegate
        // asked to show the prompt.
        const bool isSettled = appInfo().getDidRate() || gameUser().getIsNoEyeOnOurGame();
        isSettled ? KRGameCommon::openRateUrl() : send(Code::Rate);
    } else if (item == Item::Support) {
        KRGameCommon::showGameSupport();
    } else {
        setLayerKeyPadEnabled(false);
        buttons_->setEnabled(false);
        ui::stepAside(getPanel(), [this] { showLanguageLayer(); });
    }
}

void SettingAlert::gdprButtonCallBack(Item item) {
    item == Item::Terms ? ui::openTermsOfUse() : ui::openPrivacyPolicy();
}

void SettingAlert::showBackLanguageDismiss() {
    ui::stepBack(getPanel(), [this] { didComeToRest(); });
    const auto bounce = [](Node* button) {
        button->runAction(actions::sequence(actions::delay(kButtonWait), ui::pop()));
    };
    bounce(closeButton_);
    for (const auto& [button, name] : largeButtons_) bounce(button);
}

void SettingAlert::didComeToRest() {
    // Enabled before the code goes out, so that a delegate may call closeAlertAction from within
    // its answer to Shown.
    buttons_->setEnabled(true);
    send(Code::Shown);
}

void SettingAlert::closeAlertAction(Object*) {
    // Turns away a call while the panel is moving or aside, and a second call after closing has
    // begun.
    if (!buttons_->isEnabled()) return;
    playEffect(Sfx::Button);
    buttons_->setEnabled(false);
    ui::liftOut(getPanel(), dip(), [this] { closeActionCallBack(); });
    ui::fadeShadowOut(getShadowLayer());
}

void SettingAlert::send(Code code) {
    if (getDelegate()) getDelegate()->alertInfoDidClickedMenuItem(this, toInt(code));
}
