/*
 * Turns what the dialogs report into the level's next step. didClick and didDismiss find the
 * handler by the dialog's type, since the same code means different things in different dialogs;
 * the KRAlertBase callbacks do this for the dialogs that report through that interface. The
 * handlers open further dialogs, pass the answer to the ending or the bar, restart the level or
 * leave for the map. isRestarting_ ties the pause dialog to the lives shop: it records that there
 * is no attempt to go back to when the shop closes.
 */
#include "LevelPlay/Scene/LevelReports.h"

#include "Board/BubbleLayer.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Settings/LanguageLayer.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Dialogs/Shop/ShopVideoBonusAlert.h"
#include "Dialogs/TopBar/MainTopLayer.h"
#include "Foundation/App/SceneRouter.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/Dialogs/PauseGameAlert.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "LevelPlay/Tutorial/HelpPages.h"
#include "LevelPlay/Tutorial/HelpStepLayer.h"

using namespace engine;

namespace {

// Also true for a class derived from Dialog, and false for null.
template <class Dialog>
bool is(const Node* alert) {
    return dynamic_cast<const Dialog*>(alert) != nullptr;
}

} // namespace

// The first matching type takes the code and ends the search, so one click reaches one handler. A
// dialog that is not listed here is ignored.
void LevelReports::didClick(AlertInfoBase* alert, int code) {
    if (is<BuyCoinAlert>(alert)) return coinShopSent(code);
    if (is<BuyLivesAlert>(alert)) return livesShopSent(alert, code);
    if (is<SettingAlert>(alert))
        return ui::answerSettings(scene_.layer, &scene_.layer, this, SoundBackground::Level, code);
    if (is<PauseGameAlert>(alert)) return pauseSent(alert, code);
    if (is<OutOfBubbleLayer>(alert)) return playOnOfferSent(code);
    if (const auto* result = dynamic_cast<GameOverLayer*>(alert)) return resultSent(*result, code);
    if (const auto* start = dynamic_cast<BeginBubbleAlert*>(alert)) return levelStartSent(*start, code);
    if (const auto* purchase = dynamic_cast<NewBuyBoosterAlert*>(alert)) {
        if (code == toInt(NewBuyBoosterAlert::Code::NeedCoins)) return scene_.dialogs.showBuyCoinAlert("FromBuyProp");
        // Any code but NeedCoins goes on as the second argument, the place where LevelTopBar
        // passes a count of boosters.
        scene_.bar->buyActionCallBack(purchase->getBoostID(), code);
    }
}

void LevelReports::coinShopSent(int code) {
    ui::answerCoinShop(scene_.layer, this, code);
    // Comes after the shop's answer, so that the label shows the coins as that answer left them.
    // The bar is null while the score title has its place.
    if (MainTopLayer* topBar = scene_.topBar.get()) topBar->refreshCoinLabel();
}

void LevelReports::livesShopSent(AlertInfoBase* shop, int code) {
    switch (code) {
        case BuyLivesAlert::kClosed:
            ui::removeDialog(shop);
            // The shop is taken down by hand here, so the steps that didDismiss takes for it are
            // called directly.
            return livesShopWent();
        case BuyLivesAlert::kRefilled:
            if (MainTopLayer* topBar = scene_.topBar.get()) topBar->doActionForBuyLives();
            return;
        case BuyLivesAlert::kNeedsCoins:
            return scene_.dialogs.showBuyCoinAlert("FromLifeStore");
    }
}

// Either shop opens while the result dialog stays; livesShopWent finds it again and turns its
// buttons back on.
void LevelReports::resultSent(const GameOverLayer& result, int code) {
    using enum GameOverLayer::Code;
    switch (static_cast<GameOverLayer::Code>(code)) {
        case Retry:
            return scene_.layer.restartGame(result.getChoosedBoostsDic());
        case NeedLives:
            return scene_.dialogs.showBuyLivesAlert("FromLevelBegin");
        case NeedCoins:
            return scene_.dialogs.showBuyCoinAlert("FromLevelBegin");
    }
}

// Both restarts, here and from the result dialog, take the boosters chosen in the dialog itself,
// so it must still exist when restartGame reads them.
void LevelReports::levelStartSent(const BeginBubbleAlert& start, int code) {
    using enum BeginBubbleAlert::Code;
    LevelDialogs& dialogs = scene_.dialogs;
    switch (static_cast<BeginBubbleAlert::Code>(code)) {
        case FreeBoosterChosen:
            return scene_.layer.removeHelpLayer();
        case WillPlay:
            return scene_.layer.pause();
        case NeedCoins:
            return dialogs.showBuyCoinAlert("FromLevelBegin");
        case StartLevel:
            return scene_.layer.restartGame(start.getChoosedBoostsDic());
        case DescribeLevel:
            return dialogs.createLevelDesAlert();
        case BoosterHelp:
            return dialogs.createBoostsHelpAlert(BoostsHelpAlert::Type::Start);
        case NeedLives:
            return dialogs.showBuyLivesAlert("FromLevelBegin");
    }
}

void LevelReports::pauseSent(AlertInfoBase* pause, int code) {
    scene_.dialogs.removeHelpPage();
    ui::removeDialog(pause);
    // Going home centres the map on the level just left, not on the unlocked one.
    if (code == toInt(PauseGameAlert::Code::Home)) return leaveForMap(scene_.layer.getCurrentLevel());

    // Set before either dialog opens, because livesShopWent reads it. Without it, closing the shop
    // would lead neither to the start dialog nor to the map.
    isRestarting_ = true;
    scene_.topBar.initMainTopLayer();
    if (gameUser().getCurrentLives() > 0) {
        scene_.dialogs.showBeginBubbleAlert();
    } else {
        scene_.dialogs.showBuyLivesAlert("FromLevelBegin");
    }
}

void LevelReports::playOnOfferSent(int code) {
    using enum OutOfBubbleLayer::Code;
    switch (static_cast<OutOfBubbleLayer::Code>(code)) {
        case DidShow:
            if (OutOfBubbleLayer::checkWhetherNeedHelp()) scene_.dialogs.showHelp(HelpPage::kPlayOnStep);
            // The back key works only once the offer has fully come in.
            return scene_.layer.setBackKeyEnabled(true);
        case PlayOn:
            return scene_.ending.playOn(false);
        case PlayOnForVideo:
            return scene_.ending.playOn(true);
        case NeedCoins:
            // The level stands still under the coin shop; coinShopWent resumes it when it finds
            // this offer still open.
            scene_.layer.pause();
            return scene_.dialogs.showBuyCoinAlert("FromPlayOn");
        case GiveUp:
            return scene_.ending.gameFailed();
    }
}

void LevelReports::didDismiss(AlertInfoBase* alert) {
    GameLayer& layer = scene_.layer;
    BubbleLayer& board = *scene_.board;
    if (is<PauseGameAlert>(alert)) {
        board.setGameStatus(GameStatus::Playing);
        scene_.dialogs.resumePlay();
        // Asked after resumePlay. In a phase other than Playing, such as an announced win or an
        // open offer, the board's part is left out.
        if (scene_.ending.isPlaying()) board.doPauseDismiss();
    } else if (is<NewBuyBoosterAlert>(alert)) {
        // A board that is not ready keeps its status, as in LevelOpening::buyBoostActionCallBack.
        if (board.getIsReady()) board.setGameStatus(GameStatus::Playing);
        scene_.dialogs.resumePlay();
    } else if (is<SettingAlert>(alert)) {
        layer.setBackKeyEnabled(true);
        // The settings can lie over the pause dialog, whose menu then has to take touches again.
        if (auto* pause = ui::openDialog<PauseGameAlert>(layer)) pause->getAlertMenu()->setEnabled(true);
    } else if (is<BuyCoinAlert>(alert)) {
        coinShopWent();
    } else if (is<BuyLivesAlert>(alert)) {
        livesShopWent();
    } else if (is<BeginBubbleAlert>(alert)) {
        // Closing the start dialog leads to the map, centred on the unlocked level, and not back
        // to the board.
        leaveForMap();
    } else if (is<HelpStepLayer>(alert)) {
        board.createHelpAlertLayer();
    } else if (is<SidePanelAlert>(alert)) {
        layer.setBackKeyEnabled(true);
        if (auto* start = ui::openDialog<BeginBubbleAlert>(layer)) start->showWhenLevelAlertClose();
    }
}

void LevelReports::coinShopWent() {
    scene_.layer.setBackKeyEnabled(true);
    // Only the play-on offer needs its menu and the running level back; for other dialogs the back
    // key is enough.
    if (auto* offer = ui::openDialog<OutOfBubbleLayer>(scene_.layer)) {
        offer->setMenuTouchEnable(true);
        scene_.layer.resume();
    }
}

// A result or start dialog beneath the shop simply becomes usable again. With neither open, a shop
// opened during play just closes, while after a restart the lives decide: 5 lead to the start
// dialog, 0 to the map.
void LevelReports::livesShopWent() {
    scene_.layer.setBackKeyEnabled(true);
    if (auto* result = ui::openDialog<GameOverLayer>(scene_.layer)) return result->setButtonEnable(true);
    if (auto* start = ui::openDialog<BeginBubbleAlert>(scene_.layer)) return start->setMenuEnable();
    if (!isRestarting_) return;
    if (gameUser().getCurrentLives() > 0) {
        scene_.dialogs.showBeginBubbleAlert();
    } else {
        leaveForMap();
    }
}

void LevelReports::leaveForMap(int level) {
    // Released while this level is still the current scene, before the router is asked for the
    // map.
    scene_.layer.releaseResources();
    SceneRouter::current().returnToMap(MainMenuAlertType::Plain, level);
}

void LevelReports::alertBaseDidShow(KRAlertBase* alert) {
    if (is<LanguageLayer>(alert)) scene_.layer.setBackKeyEnabled(true);
}

void LevelReports::alertBaseDidDismiss(KRAlertBase* alert) {
    if (is<LanguageLayer>(alert)) ui::returnToSettings(scene_.layer);
}

void LevelReports::alertBaseDidPressMenuItem(KRAlertBase* alert, int code) {
    // Runs on each press of any dialog that reports here. The language layer has no branch below,
    // so this call is what answers a change of language.
    refreshLanguageUI();
    if (const auto* gift = dynamic_cast<ShopVideoBonusAlert*>(alert)) {
        ui::flyGiftToShop(scene_.layer, *gift, code);
    } else if (is<PurchaseSuccessAlert>(alert)) {
        // Off while the bought goods fly; LevelTopBar::purchaseCoinFlyEnd turns it on again with
        // the last coin. The code is the product number that the dialog was created with.
        scene_.layer.setBackKeyEnabled(false);
        scene_.topBar.doPurchaseArmature(static_cast<ProductFlag>(code));
    }
}

// Each of the three may be missing, and those that are open redraw their own texts.
void LevelReports::refreshLanguageUI() {
    if (auto* settings = ui::openDialog<SettingAlert>(scene_.layer)) settings->refreshLanguageUI();
    if (MainTopLayer* topBar = scene_.topBar.get()) topBar->refreshLanguageUI();
    if (auto* pause = ui::openDialog<PauseGameAlert>(scene_.layer)) pause->refreshLanguageUI();
}
