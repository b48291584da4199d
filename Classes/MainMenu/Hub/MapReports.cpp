/*
 * Receives what the map's dialogs report and turns it into actions on the scene. Both dialog
 * families arrive here, each through its own set of callbacks, and the dialog's dynamic type picks
 * the answer. Much of the work is handing control back: when a dialog goes, either the one beneath
 * it wakes up or the map gets its back key and pointing hand again. New dialogs are opened through
 * MapDialogs, whose checks therefore still apply.
 */
#include "MainMenu/Hub/MapReports.h"

#include "Dialogs/Boosters/BoostsHelpAlert.h"
#include "Dialogs/Boosters/UnlockBoosterAlert.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/Consent/GDPRConsentAlert.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Rewards/DailyBonusLayer.h"
#include "Dialogs/Rewards/RouletteAlert.h"
#include "Dialogs/Settings/LanguageLayer.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Dialogs/Shop/ShopVideoBonusAlert.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "MainMenu/MainMenuLayer.h"

using namespace engine;

namespace {

constexpr float kLevelFadeSeconds = 0.7f;

// Also true for classes derived from Dialog, and false for null.
template <class Dialog>
bool is(const Node* alert) {
    return dynamic_cast<const Dialog*>(alert) != nullptr;
}

} // namespace

// The type is settled before the code is read, because each dialog has its own numbering. Presses
// in dialogs not named here are ignored.
void MapReports::alertInfoDidClickedMenuItem(AlertInfoBase* alert, int code) {
    if (const auto* start = dynamic_cast<BeginBubbleAlert*>(alert)) return levelStartSent(*start, code);
    if (is<BuyCoinAlert>(alert)) return ui::answerCoinShop(scene_, this, code);
    if (is<BuyLivesAlert>(alert)) return livesShopSent(code);
    if (is<SettingAlert>(alert)) return ui::answerSettings(scene_, this, this, SoundBackground::Map, code);
}

void MapReports::levelStartSent(const BeginBubbleAlert& dialog, int code) {
    using enum BeginBubbleAlert::Code;
    MapDialogs& dialogs = scene_.getDialogs();
    switch (static_cast<BeginBubbleAlert::Code>(code)) {
        // The help page goes once the free booster is chosen.
        case FreeBoosterChosen:
            return dialogs.removeHelpLayer();
        case WillPlay:
            return scene_.stopWhenRelease();
        case NeedCoins:
            return dialogs.showBuyCoinAlert("FromLevelBegin");
        case StartLevel:
            return startLevel(dialog);
        case BoosterHelp:
            return dialogs.createBoostsHelpAlert();
        case NeedLives:
            return dialogs.showBuyLivesAlert("FromLevelBegin");
        // Nothing to do on the map. The case is listed so that the switch covers the code by name.
        case DescribeLevel:
            return;
    }
}

void MapReports::startLevel(const BeginBubbleAlert& dialog) {
    // Off before anything is released, so a back press cannot reach a map that is being left.
    scene_.setBackKeyEnabled(false);
    scene_.releaseResources();
    // The level, boosters and mode are still read from the dialog here, so it must outlive
    // releaseResources.
    SceneRouter::current().enterLevel(dialog.getCurrentLevel(), dialog.getChoosedBoostsDic(), dialog.getGameMode(),
                                      kLevelFadeSeconds);
}

void MapReports::livesShopSent(int code) {
    auto* shop = ui::openDialog<BuyLivesAlert>(scene_);
    // The answers below concern the open shop, so a code that comes after it has gone is dropped.
    if (!shop) return;
    switch (code) {
        case BuyLivesAlert::kClosed:
            ui::removeDialog(shop);
            // With 0 lives left the player is offered a spin, with 1 or more not. The shop is
            // removed first, so the spin does not open over it.
            return livesShopWent(gameUser().getCurrentLives() < 1);
        case BuyLivesAlert::kRefilled:
            return scene_.doActionForBuyLives();
        case BuyLivesAlert::kNeedsCoins:
            return scene_.getDialogs().showBuyCoinAlert("FromLifeStore");
    }
}

// Shared by the two ways in which the lives shop ends. If it was opened over the level start, that
// dialog gets its menu back and the map stays covered; otherwise the map takes over. The spin is
// offered only when one is ready, and showRouletteAlert still refuses it while a kit dialog is
// open.
void MapReports::livesShopWent(bool offerSpin) {
    if (auto* start = ui::openDialog<BeginBubbleAlert>(scene_)) {
        start->setMenuEnable();
    } else {
        returnToMap();
    }
    if (offerSpin && gameUser().checkStatusForVideoSpin() == VideoForSpinStatus::Ready) {
        scene_.getDialogs().showRouletteAlert();
    }
}

void MapReports::returnToMap() {
    scene_.setBackKeyEnabled(true);
    scene_.doFingerClickAction();
}

// Each dialog undoes what its opening changed. After the booster help, the level start beneath it
// comes back, so the map's key and hand are left alone.
void MapReports::alertInfoDidDismiss(AlertInfoBase* alert) {
    if (is<BeginBubbleAlert>(alert) || is<DailyBonusLayer>(alert) || is<SettingAlert>(alert)) {
        returnToMap();
    } else if (is<BoostsHelpAlert>(alert)) {
        if (auto* start = ui::openDialog<BeginBubbleAlert>(scene_)) start->showWhenLevelAlertClose();
    } else if (is<BuyLivesAlert>(alert)) {
        // Dismissal offers the spin whatever the number of lives, unlike the kClosed code.
        livesShopWent(true);
    } else if (is<BuyCoinAlert>(alert)) {
        returnToMap();
        scene_.showBannerIfDue();
    } else if (is<RateAlert>(alert)) {
        // The player may just have rated, in which case the map's rating button goes.
        scene_.getButtons()->checkRightButtons();
        // The prompt can lie over the settings; the hand then waits until those are dismissed too.
        if (!ui::isOpen<SettingAlert>(scene_)) scene_.doFingerClickAction();
    } else if (is<UnlockBoosterAlert>(alert)) {
        scene_.setBackKeyEnabled(true);
        // The role sprite is set up here only if the scene's alert type is BoosterUnlocked; for
        // other types the back key is all that returns.
        if (scene_.getMainMenuAlertType() == MainMenuAlertType::BoosterUnlocked) scene_.getMapLayer()->initRoleSprite();
    }
}

// Lets a dialog switch the key itself, for instance after an opener in MapDialogs has turned it
// off.
void MapReports::setLayerKeyPadEnabled(AlertInfoBase*, bool enabled) {
    scene_.setBackKeyEnabled(enabled);
}

void MapReports::alertHelpLayerWithStep(AlertInfoBase*, int step) {
    scene_.getDialogs().createHelpLayerWithStep(step);
}

void MapReports::doActionForBuyLives() {
    scene_.doActionForBuyLives();
}

void MapReports::alertBaseDidShow(KRAlertBase* alert) {
    if (is<LanguageLayer>(alert)) scene_.setBackKeyEnabled(true);
}

void MapReports::alertBaseDidDismiss(KRAlertBase* alert) {
    // The language list leads back to the settings, not to the map.
    if (is<LanguageLayer>(alert)) ui::returnToSettings(scene_);
    if (is<RouletteAlert>(alert)) {
        // The spin may have been used, so its status is read afresh before the banner is
        // considered.
        scene_.checkRouletteStatus();
        scene_.showBannerIfDue();
    }
    if (is<GDPRConsentAlert>(alert)) scene_.setBackKeyEnabled(true);
}

void MapReports::alertBaseDidPressMenuItem(KRAlertBase* alert, int code) {
    if (const auto* gift = dynamic_cast<ShopVideoBonusAlert*>(alert)) {
        ui::flyGiftToShop(scene_, *gift, code);
    } else if (is<LanguageLayer>(alert)) {
        scene_.refreshLanguageUI();
    } else if (is<PurchaseSuccessAlert>(alert)) {
        // The key stays off while the goods fly. The coinLanded callback in MapPurchases switches
        // it on with the last coin.
        scene_.setBackKeyEnabled(false);
        scene_.getPurchases().doPurchaseArmature(static_cast<ProductFlag>(code));
    }
}
