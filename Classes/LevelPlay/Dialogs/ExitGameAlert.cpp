/*
 * Builds the dialog that asks whether to leave a running level, slides it in, and carries out the
 * answer. Input is opened by the callback of the slide-in. From then on the buttons, the back key
 * and touches on the layer all compete for finished_, and the first one to set it decides. Staying
 * slides the panel out and then dismisses the dialog, while quitting dismisses it at once and
 * changes to the map.
 */
#include "LevelPlay/Dialogs/ExitGameAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr int kFrontZ = 1;

} // namespace

ExitGameAlert* ExitGameAlert::createWithDelegate(AlertInfoDelegate* delegate) {
    return engine::create<ExitGameAlert>(&ExitGameAlert::initWithDelegate, delegate);
}

bool ExitGameAlert::initWithDelegate(AlertInfoDelegate* delegate) {
    if (!LevelAlert::initWithDelegate(delegate)) return false;
    initAlert();
    // A touch on the layer counts as an answer, so touches stay off until the panel has arrived;
    // otherwise a stray one would send the dialog away while it is still coming in.
    setTouchEnabled(false);
    return true;
}

void ExitGameAlert::initAlert() {
    art_.addSheet("GameLayer/ExitLayer.plist");
    initPanel("GameLayer/PauseOrExitAlertBg.pvr.ccz", kFrontZ);
    addRibbon(localized("ExitLayer/exit_title_{}.png"), resNumber(5, 10), kFrontZ);
    ui::putCentered(getPanel(), "ExitLayer/item_bg.png", resNumber(30, 60));
    ui::put(getPanel(), "ExitLayer/heart_icon.png", centered(400, 690));
    ui::put(getPanel(), localized("ExitLayer/exit_msg_{}.png"), centered(255, 442));
    addButtons();
    fadeAsOne();
    ui::slideInFromRight(getPanel(), [this] { setTouchEnableFlag(); });
}

void ExitGameAlert::addButtons() {
    const bool russian = KRLanguageHelper::getCurrentLanguage() == KRLanguageType::Russian;
    const auto cancel = [this](MenuItem*) { closeAlertAction(); };
    auto* quit =
        ui::captionedButton({"AlertButton/exitbutton_quit_on.png", "AlertButton/exitbutton_quit_down.png"},
                            {localized("ExitLayer/exit_font_on_{}.png"), localized("ExitLayer/exit_font_down_{}.png")},
                            russian ? resNumber(5, 10) : resNumber(3, 6), [this](MenuItem*) { exitButtonCallBack(); });
    auto* stay = ui::captionedButton(
        {"AlertButton/exitbutton_on.png", "AlertButton/exitbutton_down.png"},
        {localized("ExitLayer/playon_font_on_{}.png"), localized("ExitLayer/playon_font_down_{}.png")},
        russian ? 0 : resNumber(3, 6), cancel);
    // The two buttons stand this far to the left and right of the same centre, quit on the left
    // and stay on the right.
    const Point aside{resNumber(156, 267), 0};
    ui::popIn(ui::put(panelMenu_, quit, centered(116, 198) - aside), 0.5f);
    ui::popIn(ui::put(panelMenu_, stay, centered(116, 198) + aside), 0.5f);

    auto* close = ui::closeButton(getPanel(), cancel);
    panelMenu_->addChild(close);
    ui::popIn(close, 0.45f);
}

void ExitGameAlert::setTouchEnableFlag() {
    setLayerKeyPadEnabled(true);
    setTouchEnabled(true);
}

void ExitGameAlert::closeAlertAction(Object*) {
    // Only looks at the flag and leaves setting it to keepPlaying. If it were set here,
    // keepPlaying would return at once and the dialog would stay.
    if (finished_) return;
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    keepPlaying();
}

void ExitGameAlert::keepPlaying() {
    // Touches come straight here, without the button sound, so the flag has to be taken here as
    // well.
    if (std::exchange(finished_, true)) return;
    panelMenu_->setTouchEnabled(false);
    setTouchEnabled(false);
    scene_->showExitAlert(false);
    // Stops whatever motion the panel still has, so that it does not work against the slide out.
    getPanel()->stopAllActions();
    ui::slideOutToRight(getPanel(), [this] { dismiss(); });
}

void ExitGameAlert::exitButtonCallBack(Object*) {
    if (std::exchange(finished_, true)) return;
    setLayerKeyPadEnabled(false);
    playEffect(Sfx::Button);
    // Held in a local because the report and the map still need the number after dismiss().
    const int level = scene_->getCurrentLevel();
    appInfo().addUseBoostHelpData(level);
    scene_->releaseResources();
    dismiss();
    KRUmengHelper::exitLevel(levelName(level));
    SceneRouter::current().returnToMap(MainMenuAlertType::Plain, level);
}
