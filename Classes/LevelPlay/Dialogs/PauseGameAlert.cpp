/*
 * Builds the pause panel and turns each button into a way out of it. Restart and home settle the
 * life before sending a code, settings leaves the panel standing and asks the scene, and resume
 * slides it out and dismisses it. The enabled state of the panel's menu is the shared guard: a way
 * out disables it first, and the back key does nothing while it is off. When home needs the quit
 * dialog, the panel waits off screen until showWhenExitFade.
 */
#include "LevelPlay/Dialogs/PauseGameAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kFrontZ = 1;

std::string titleFrame() {
    return localized("PauseLayer/title_{}.png");
}

ui::Frames resumeCaptions() {
    return {localized("PauseLayer/resume_font_on_{}.png"), localized("PauseLayer/resume_font_down_{}.png")};
}

/// Undoes what entering the level cost, and saves.
void refundLife() {
    GameUser& user = gameUser();
    // Under either endless-lives condition no life is added, but the save below still runs.
    if (!user.checkWhetherShowEndlessLife() && !user.getIsInGameHaveEndless()) {
        // The lives are read before addLife raises them: one short of full, a later test would see
        // full lives and leave the refresh time unshifted.
        if (user.getCurrentLives() < GameUser::kFullLives) {
            user.setRefreshTime(user.getRefreshTime() - GameUser::kSecondsPerLife);
        }
        user.addLife(1);
    }
    DataSource::saveDataSource();
}

} // namespace

PauseGameAlert* PauseGameAlert::createWithDelegate(AlertInfoDelegate* delegate) {
    return engine::create<PauseGameAlert>(&PauseGameAlert::initWithDelegate, delegate);
}

bool PauseGameAlert::initWithDelegate(AlertInfoDelegate* delegate) {
    if (!LevelAlert::initWithDelegate(delegate)) return false;
    setShowShadowLayer(true);
    initAlert();
    ui::fadeShadowIn(getShadowLayer(), 127, 0.5f);
    return true;
}

void PauseGameAlert::initAlert() {
    art_.addSheet("GameLayer/PauseLayer.plist");
    initPanel("GameLayer/PauseOrExitAlertBg.pvr.ccz", kFrontZ);
    title_ = addRibbon(titleFrame(), resNumber(5, 10), kFrontZ);
    // Same point as the middle round button (column 0), so plate and buttons have to move
    // together.
    ui::put(getPanel(), "PauseLayer/item_bg.png", centered(358, 612));
    addButtons();
    fadeAsOne();

    ui::slideInFromRight(getPanel(), [] {});
    setLayerKeyPadEnabled(true);
}

void PauseGameAlert::addButtons() {
    const auto addRoundButton = [this](const std::string& name, float column, void (PauseGameAlert::*press)()) {
        auto* button = ui::button("PauseLayer/" + name + "_on.png", "PauseLayer/" + name + "_down.png",
                                  [this, press](MenuItem*) { (this->*press)(); });
        ui::popIn(ui::put(panelMenu_, button, centered(358, 612) + Point{column * resNumber(190, 325), 0}), 0.5f);
    };
    addRoundButton("restart", -1, &PauseGameAlert::pressRestart);
    addRoundButton("home", 0, &PauseGameAlert::pressHome);
    addRoundButton("setting", 1, &PauseGameAlert::pressSettings);

    const auto resume = [this](MenuItem*) { closeAlertCallBack(); };
    resumeButton_ = ui::captionedButton({"AlertButton/largebutton_on.png", "AlertButton/largebutton_down.png"},
                                        resumeCaptions(), resNumber(3, 6), resume);
    // The endless swelling starts from the last step of this sequence, so it does not overlap the
    // two opening swells.
    ui::popIn(ui::put(panelMenu_, resumeButton_.get(), centered(130, 222)), 0.4f,
              sequence(delay(1), ui::twoSwells(), call([this] { scaleActionCallBack(); })));

    // Shares the resume handler, and so its sound and its guard.
    auto* close = ui::closeButton(getPanel(), resume);
    panelMenu_->addChild(close);
    ui::popIn(close, 0.15f);
}

void PauseGameAlert::scaleActionCallBack() {
    resumeButton_->runAction(ui::swellingAgain());
}

void PauseGameAlert::refreshLanguageUI() {
    title_->setSpriteFrameName(titleFrame());
    ui::setCaptions(resumeButton_, resumeCaptions());
}

void PauseGameAlert::beginLeaving() {
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    panelMenu_->setEnabled(false);
}

// Once a shot has cost the life, the attempt is recorded instead of refunded. The other branch
// also covers endless lives, where refundLife adds nothing.
void PauseGameAlert::pressRestart() {
    beginLeaving();
    if (scene_->whetherDecuteHeart()) {
        appInfo().addUseBoostHelpData(scene_->getCurrentLevel());
    } else {
        refundLife();
    }
    send(toInt(Code::Restart));
}

// After a shot no code is sent from here; the quit dialog takes over.
void PauseGameAlert::pressHome() {
    beginLeaving();
    if (scene_->whetherDecuteHeart()) {
        showExitAlertAction();
    } else {
        refundLife();
        send(toInt(Code::Home));
    }
}

void PauseGameAlert::pressSettings() {
    beginLeaving();
    scene_->showSettingAlert();
}

void PauseGameAlert::showExitAlertAction() {
    scene_->showExitAlert(true);
    // A full panel width beyond the left edge hides it whatever its anchor, and the height matches
    // the centre it returns to.
    const Point offLeft{-getPanel()->getContentSize().width, winSize().height / 2};
    getPanel()->runAction(spawn(fadeTo(0.4f, 0), moveTo(0.4f, offLeft)));
}

// The outward move may still be running, so it is stopped first. The back key is on at once, but
// stays without effect for the 0.5 s until the menu is enabled.
void PauseGameAlert::showWhenExitFade() {
    // The menu waits until the quit dialog has gone, so that home cannot ask for a second one.
    getPanel()->stopAllActions();
    getPanel()->runAction(sequence(spawn(fadeTo(0.5f, 255), moveTo(0.5f, winSize().center())),
                                   call([this] { panelMenu_->setEnabled(true); })));
    setLayerKeyPadEnabled(true);
}

void PauseGameAlert::closeAlertCallBack() {
    playEffect(Sfx::Button);
    keyBackClickAction();
}

void PauseGameAlert::keyBackClickAction() {
    // Also keeps a second press during the slide from dismissing twice.
    if (!panelMenu_->isEnabled()) return;
    panelMenu_->setEnabled(false);
    getPanel()->stopAllActions();
    ui::slideOutToRight(getPanel(), [this] { dismiss(); });
}
