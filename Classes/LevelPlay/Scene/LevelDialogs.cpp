/*
 * Opens dialogs on the game layer and finds them there again by type, so no pointer to a dialog is
 * kept between calls. Pausing and buying a booster also stop the board, and resumePlay() must
 * follow once such a dialog is gone. The back key closes what is open in a fixed order, and asks
 * for the pause dialog when nothing took the key.
 */
#include "LevelPlay/Scene/LevelDialogs.h"

#include "Board/BubbleLayer.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/LevelStart/LevelDesLayer.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "LevelPlay/Dialogs/ExitGameAlert.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/Dialogs/PauseGameAlert.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "LevelPlay/Tutorial/HelpAlertLayer.h"
#include "LevelPlay/Tutorial/HelpStepLayer.h"

using namespace engine;

// The dialogs are looked up anew on every step, so one that was closed in between is simply not
// found.
void LevelDialogs::update(float dt) {
    const GameLayer& layer = scene_.layer;
    if (auto* result = ui::openDialog<GameOverLayer>(layer)) result->update(dt);
    if (auto* offer = ui::openDialog<OutOfBubbleLayer>(layer)) offer->update(dt);
    if (auto* shop = ui::openDialog<BuyLivesAlert>(layer)) shop->update(dt);
}

// LevelEnding asks this before it announces a verdict. While it is true the verdict is stored, and
// it stays stored until resumePlay() hands it on.
bool LevelDialogs::isHoldingPlay() const {
    // The start dialog and the lives shop stand over an attempt that was given up.
    return ui::isOpen<PauseGameAlert, NewBuyBoosterAlert, BeginBubbleAlert>(scene_.layer) ||
           scene_.reports.isRestarting();
}

// Has to be asked before the new dialog is shown, because that dialog makes isHoldingPlay() true.
// The last condition also keeps the pause and booster dialogs from opening over each other.
bool LevelDialogs::canHoldPlay() const {
    return scene_.bar->isMenuEnabled() && scene_.ending.isPlaying() && !isHoldingPlay();
}

void LevelDialogs::holdPlay() {
    scene_.board->pause();
    scene_.board->setIsAlertShow(true);
    scene_.board->setGameStatus(GameStatus::Paused);
}

// Serves both dialogs that hold play, so it undoes what either did: the booster dialog brought in
// the main top layer, the pause dialog turned off the back key.
void LevelDialogs::resumePlay() {
    scene_.board->resume();
    scene_.board->setIsAlertShow(false);
    scene_.topBar.removeMainTopLayer();
    scene_.layer.setBackKeyEnabled(true);
    // Comes last because it may announce a stored verdict, which turns the back key off; enabling
    // the key afterwards would undo that. The dialog must no longer count as open by now, or the
    // verdict is stored once more.
    scene_.ending.playResumed();
}

void LevelDialogs::showPauseAlert() {
    if (!canHoldPlay()) return;
    scene_.layer.setBackKeyEnabled(false);
    auto* pause = PauseGameAlert::createWithDelegate(&scene_.layer);
    pause->setLevel(scene_.layer.getCurrentLevel());
    pause->showInNode(&scene_.layer);
    holdPlay();
}

void LevelDialogs::buyBooster(BoostType boost) {
    // This branch does not hold the board, unlike the purchase below.
    if (boost == BoostType::LongAim) return createBoostsHelpAlert(BoostsHelpAlert::Type::InLevel);
    createBuyBoosterAlert(boost);
}

void LevelDialogs::createBuyBoosterAlert(BoostType boost) {
    if (!canHoldPlay()) return;
    GameLayer& layer = scene_.layer;
    scene_.board->clickBoosterHideLineGuide();
    holdPlay();
    scene_.topBar.initMainTopLayer();
    NewBuyBoosterAlert::createWithDelegateBoostID(&layer, boost, layer.getCurrentLevel())->showInNode(&layer);
}

// With false it closes nothing: it tells the pause dialog, if that is open, to show itself again.
void LevelDialogs::showExitAlert(bool show) {
    GameLayer& layer = scene_.layer;
    if (!show) {
        if (auto* pause = ui::openDialog<PauseGameAlert>(layer)) pause->showWhenExitFade();
    } else if (!ui::isOpen<ExitGameAlert>(layer)) {
        ExitGameAlert::createWithDelegate(&layer)->showInNode(&layer);
    }
}

void LevelDialogs::showSettingAlert() {
    if (ui::isOpen<SettingAlert>(scene_.layer)) return;
    auto* settings = SettingAlert::createWithDelegate(&scene_.layer);
    // The pause dialog beneath has darkened the level already.
    settings->setShowShadowLayer(false);
    settings->showInNode(&scene_.layer);
}

bool LevelDialogs::isCoinShopOpen() const {
    return ui::isOpen<BuyCoinAlert>(scene_.layer);
}

void LevelDialogs::showBuyCoinAlert(const char* source) {
    // A second request while the shop is open changes nothing, so the source given first stays.
    if (isCoinShopOpen()) return;
    scene_.layer.setBackKeyEnabled(false);
    auto* shop = BuyCoinAlert::createWithDelegate(&scene_.layer, ShopLayerCode::Level);
    shop->setFrom(source);
    shop->showInNode(&scene_.layer);
}

void LevelDialogs::showBuyLivesAlert(const char* source) {
    if (ui::isOpen<BuyLivesAlert>(scene_.layer)) return;
    auto* shop = BuyLivesAlert::createWithDelegate(&scene_.layer);
    shop->setFrom(source);
    shop->showInNode(&scene_.layer);
}

void LevelDialogs::addLiftCoinAction() {
    showBuyLivesAlert("FromGameLayer");
}

void LevelDialogs::showBeginBubbleAlert() {
    GameLayer& layer = scene_.layer;
    if (ui::isOpen<BeginBubbleAlert>(layer)) return;
    BeginBubbleAlert::createWithLevelAndDelegate(layer.getCurrentLevel(), &layer, FromType::Level)->showInNode(&layer);
}

void LevelDialogs::createLevelDesAlert() {
    GameLayer& layer = scene_.layer;
    if (ui::isOpen<LevelDesLayer>(layer)) return;
    LevelDesLayer::createWithDelegateLevel(&layer, layer.getCurrentLevel())->showInNode(&layer);
}

void LevelDialogs::createBoostsHelpAlert(BoostsHelpAlert::Type type) {
    if (ui::isOpen<BoostsHelpAlert>(scene_.layer)) return;
    BoostsHelpAlert::createWithDelegate(&scene_.layer, type)->showInNode(&scene_.layer);
}

void LevelDialogs::showHelp(int step) {
    if (step == HelpStepLayer::kStep) return showHelpStepLayer(step);
    GameLayer& layer = scene_.layer;
    // A page for another step replaces the current one, whereas showHelpStepLayer() leaves an open
    // dialog as it is.
    removeHelpPage();
    HelpAlertLayer::createWithStepDelegate(step, &layer, FromType::Level)->showInNode(&layer);
}

void LevelDialogs::showHelpStepLayer(int step) {
    GameLayer& layer = scene_.layer;
    if (!ui::isOpen<HelpStepLayer>(layer)) HelpStepLayer::createWithDelegate(&layer, step)->showInNode(&layer);
}

bool LevelDialogs::removeHelpPage() {
    auto* page = ui::openDialog<HelpAlertLayer>(scene_.layer);
    ui::removeDialog(page);
    // After the removal the pointer is compared with null and no longer followed.
    return page != nullptr;
}

void LevelDialogs::onBackKey() {
    if (!closeTopmostDialog()) showPauseAlert();
}

// True means that the key was used up, even if nothing closed. A kit dialog may answer for itself
// first; if it declines, the checks below go on, and the final test of kitDialog still uses up the
// key, so that no pause dialog opens on top of it.
bool LevelDialogs::closeTopmostDialog() {
    const GameLayer& layer = scene_.layer;
    auto* kitDialog = ui::openDialog<KRAlertBase>(layer);
    if (kitDialog && kitDialog->keyBackPressed()) return true;
    if (auto* firstPage = ui::openDialog<HelpStepLayer>(layer)) {
        firstPage->playButtonCallBack();
        return true;
    }
    // An armed booster is put back before any of the dialogs below is considered.
    if (scene_.bar->isArmed()) {
        scene_.bar->cancleMenuCallBack();
        return true;
    }
    // The chain stops at the first success, so one press closes one dialog.
    if (ui::closeIfOpen<BuyCoinAlert>(layer) || ui::closeIfOpen<BuyLivesAlert>(layer) ||
        ui::closeIfOpen<NewBuyBoosterAlert>(layer) || closePauseDialogs() || ui::closeIfOpen<GameOverLayer>(layer)) {
        return true;
    }
    if (auto* offer = ui::openDialog<OutOfBubbleLayer>(layer)) {
        // A help page over the offer keeps the offer open, yet the key still counts as used.
        if (!ui::isOpen<HelpAlertLayer>(layer)) offer->exitItemCallBack();
        return true;
    }
    return ui::closeIfOpen<SidePanelAlert>(layer) || ui::closeIfOpen<BeginBubbleAlert>(layer) || kitDialog;
}

// Peels one dialog per press: with the settings open over the pause dialog, the first press closes
// the settings and the second reaches the pause dialog. It answers true whenever the pause dialog
// is open, which ends the chain in closeTopmostDialog().
bool LevelDialogs::closePauseDialogs() {
    const GameLayer& layer = scene_.layer;
    auto* pause = ui::openDialog<PauseGameAlert>(layer);
    if (!pause) return false;
    if (auto* prompt = ui::openDialog<RateAlert>(layer)) {
        prompt->closeActionCallBack();
    } else if (!ui::closeIfOpen<ExitGameAlert>(layer) && !ui::closeIfOpen<SettingAlert>(layer)) {
        pause->keyBackClickAction();
    }
    return true;
}
