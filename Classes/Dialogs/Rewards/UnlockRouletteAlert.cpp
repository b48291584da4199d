/*
 * Drops a panel in from above, with the unlock level written into a localized sentence, and lifts
 * it out again. The buttons are off until the drop ends in didShow, and the back key obeys the
 * same switch. The OK button, the cross and the back key all end in okButtonCallBack, which goes
 * back to a parent alert if there is one and otherwise closes with the panel's own motion.
 */
#include "Dialogs/Rewards/UnlockRouletteAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Save/OnlineConfig.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr int kFrontZ = 1;

std::string frame(const std::string& name) {
    return localized("UnlockRouletteLayer/" + name + ".png");
}

// Shared by the way in and the way out, so that the two motions match.
float dip() {
    return -resNumber(35, 55);
}

/// Where the sentence leaves room for the level's number; content/rewards draws it to match.
Point numberPlace() {
    // Both Chinese languages share one place. A language without an entry in the list takes the
    // first point.
    const Point chinese = resPoint({258, 325}, {445, 515});
    return byLanguage(resPoint({320, 327}, {545, 520}), {{Chinese, chinese},
                                                         {TraditionalChinese, chinese},
                                                         {Russian, resPoint({453, 343}, {780, 550})},
                                                         {Spanish, resPoint({345, 343}, {588, 545})},
                                                         {Arabic, resPoint({290, 336}, {495, 535})},
                                                         {Portuguese, resPoint({363, 343}, {625, 546})},
                                                         {French, resPoint({387, 338}, {660, 540})},
                                                         {Italian, resPoint({465, 340}, {800, 540})}});
}

} // namespace

UnlockRouletteAlert* UnlockRouletteAlert::create() {
    return engine::create<UnlockRouletteAlert>(&UnlockRouletteAlert::init);
}

bool UnlockRouletteAlert::init() {
    if (!KRAlertBase::init()) return false;
    // The sheets must be loaded before initLayer, which builds its pictures from them.
    loadResources();
    initLayer();
    playEffect(Sfx::AlertShow);
    return true;
}

void UnlockRouletteAlert::loadResources() {
    art_.addSheet("AlertLayer/AlertButton.plist");
    art_.addSheet("AlertLayer/UnlockRouletteLayer.plist");
}

void UnlockRouletteAlert::initLayer() {
    contentNode_->setContentSize(winSize());
    panel_ = ui::put(contentNode_, ui::panel(art_.texture(largePanelFile())), winSize().center(), kFrontZ);
    ui::addTitlePlate(panel_, frame("title_{}"), resPoint({360, 840}, {598, 1435}), kFrontZ);
    buttons_ = ui::putMenu(panel_, Menu::create(), kFrontZ);
    // Lower numbers are served first, so the buttons get a touch before the alert itself does.
    buttons_->setTouchPriority(alertTouchPriority() - 1);
    disableTouch();
    initContent();

    MenuItem* cross = ui::closeButton(panel_, [this](MenuItem*) { okButtonCallBack(); });
    buttons_->addChild(cross);
    ui::popIn(cross, 0.15f);
    // didShow runs when the drop has ended, and only then do the buttons work.
    ui::dropIn(panel_, dip(), [this] { didShow(); });
}

void UnlockRouletteAlert::initContent() {
    const float middle = panel_->getContentCenter().x;
    ui::put(panel_, frame("picture"), {middle, resNumber(580, 960)});
    ui::put(panel_, frame("content_bg"), {middle, resNumber(300, 472)});
    ui::put(panel_, frame("content_{}"), {middle, resNumber(300, 472)});

    auto* level =
        KRLabelSpriteFrame::create(std::to_string(OnlineConfig::sharedInstance()->getVideoForSpinUnlockLevel()),
                                   "UnlockRouletteLayer/", "AlertLayer/UnlockRouletteLayer.pvr.ccz");
    level->setAnchorPoint(kAnchorCenter);
    // Digits are shifted by -4 on a phone and by 0 on a tablet; in Russian the shift is 0 on both.
    level->setCharacterOffset({byLanguage(resNumber(-4, 0), {{Russian, 0}}), 0});
    ui::put(panel_, level, numberPlace());
    ui::put(buttons_, ui::okButton([this](MenuItem*) { okButtonCallBack(); }), {middle, resNumber(120, 200)});
}

void UnlockRouletteAlert::didShow() {
    KRAlertBase::didShow();
    enableTouch();
}

bool UnlockRouletteAlert::keyBackPressed() {
    // During the drop the key is reported as not handled, and nothing closes.
    if (!buttons_->isEnabled()) return false;
    okButtonCallBack();
    return true;
}

void UnlockRouletteAlert::okButtonCallBack() {
    playEffect(Sfx::Button);
    // Under a parent alert the leaving is left to popAlert, and closing_ stays untouched.
    if (getParentAlert()) return popAlert();
    // The first press finds false, sets true and goes on. A second press during the lift finds
    // true and stops here, so dismiss is not called twice, though the click is heard again.
    if (std::exchange(closing_, true)) return;
    panel_->stopAllActions();
    ui::liftOut(panel_, dip(), [this] { dismiss(); });
}
