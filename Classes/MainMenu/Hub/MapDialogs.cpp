/*
 * Creates the map's dialogs, hands them the shared MapReports as delegate and refuses those that
 * would clash with what is already open. No dialog is stored here: each question about an open one
 * searches the scene. Dialogs come in two families, those shown with showInNode and the kit
 * dialogs based on KRAlertBase, which go through showKitDialog. Several openers stop the pointing
 * hand or switch the scene's back key off, and MapReports restores them when the dialogs report
 * back.
 */
#include "MainMenu/Hub/MapDialogs.h"

#include "Dialogs/Boosters/BoostsHelpAlert.h"
#include "Dialogs/Boosters/UnlockBoosterAlert.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/Consent/GDPRConsentAlert.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Rewards/DailyBonusLayer.h"
#include "Dialogs/Rewards/RouletteAlert.h"
#include "Dialogs/Rewards/UnlockRouletteAlert.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "LevelPlay/Tutorial/HelpAlertLayer.h"
#include "MainMenu/MainMenuLayer.h"

using namespace engine;

namespace {

// Ids run from 1 to kBoostCount inclusive. If two boosters shared a level, the lower id would win;
// a level that brings none gives None.
BoostType boosterUnlockedAt(int level) {
    for (int id = 1; id <= kBoostCount; ++id) {
        const Prop* booster = gameUser().getPropWithID(static_cast<BoostType>(id));
        if (booster->getUnlockLevel() == level) return booster->getBoostID();
    }
    return BoostType::None;
}

} // namespace

template <class... Dialogs>
bool MapDialogs::isOpen() const {
    return ui::isOpen<Dialogs...>(scene_);
}

bool MapDialogs::isBlockingDialogOpen() const {
    return isOpen<BuyCoinAlert, BuyLivesAlert, DailyBonusLayer, SettingAlert, RateAlert>();
}

// Differs from isBlockingDialogOpen: the level start counts here and the two shops do not.
bool MapDialogs::blocksTopBar() const {
    return isOpen<BeginBubbleAlert, DailyBonusLayer, SettingAlert, RateAlert>();
}

void MapDialogs::showKitDialog(KRAlertBase* dialog, KRAlertAnimation animation) {
    ui::showKitDialog(scene_, &reports_, dialog, animation);
}

void MapDialogs::showBeginBubbleAlert(int level) {
    // Checked before the hand is touched, so a refused call leaves the hint running.
    if (isOpen<KRAlertBase>() || isBlockingDialogOpen()) return;
    // The hand would point from behind the dialog, also where a hint was already due.
    scene_.stopFingerClickAction();
    scene_.cancelFingerClickAction();
    // Tested after the hand is stopped, so the hand goes even when the level start is already
    // open.
    if (isOpen<BeginBubbleAlert>()) return;
    BeginBubbleAlert::createWithLevelAndDelegate(level, &reports_, FromType::Map)->showInNode(&scene_);
}

void MapDialogs::createBoostsHelpAlert() {
    if (isOpen<BoostsHelpAlert>()) return;
    BoostsHelpAlert::createWithDelegate(&reports_, BoostsHelpAlert::Type::Start)->showInNode(&scene_);
}

void MapDialogs::showUnlockBoosterAlert(int level) {
    if (isOpen<UnlockBoosterAlert>()) return;
    UnlockBoosterAlert::createWithDelegateAndBoostID(boosterUnlockedAt(level), &reports_)->showInNode(&scene_);
}

void MapDialogs::showBuyCoinAlert(const char* source) {
    if (isOpen<BuyCoinAlert>()) return;
    scene_.stopFingerClickAction();
    // MapReports switches the key on again, at a dialog's request or when the shop is dismissed.
    // The lives shop leaves the key alone.
    scene_.setBackKeyEnabled(false);
    auto* shop = BuyCoinAlert::createWithDelegate(&reports_, ShopLayerCode::Map);
    // The source is set before the shop is shown, so it is known from the first moment on screen.
    shop->setFrom(source);
    shop->showInNode(&scene_);
}

void MapDialogs::showBuyLivesAlert(const char* source) {
    if (isOpen<BuyLivesAlert>()) return;
    scene_.stopFingerClickAction();
    auto* shop = BuyLivesAlert::createWithDelegate(&reports_);
    shop->setFrom(source);
    shop->showInNode(&scene_);
}

void MapDialogs::showPurchaseSuccessAlert(ProductFlag product) {
    // There is no check for an open dialog, so several purchases confirmed in a row each get their
    // own. MapReports casts the code of the button press back to a ProductFlag to start the
    // flight.
    showKitDialog(PurchaseSuccessAlert::create(toInt(product)), KRAlertAnimation::Pop);
}

void MapDialogs::showDailyBonusAlert() {
    if (isOpen<BeginBubbleAlert>() || isBlockingDialogOpen()) return;
    // The click sounds after the checks, so a refused press is silent.
    playEffect(Sfx::Button);
    DailyBonusLayer::createWithDelegate(&reports_)->showInNode(&scene_);
}

void MapDialogs::showRouletteAlert() {
    if (isOpen<KRAlertBase>()) return;
    showKitDialog(RouletteAlert::create(RouletteAlertAutoPop::Player), KRAlertAnimation::Top);
}

void MapDialogs::showUnlockRouletteAlert() {
    if (!isOpen<KRAlertBase>()) showKitDialog(UnlockRouletteAlert::create(), KRAlertAnimation::None);
}

void MapDialogs::showSettingAlert() {
    if (isBlockingDialogOpen() || isOpen<BeginBubbleAlert>()) return;
    scene_.stopFingerClickAction();
    scene_.setBackKeyEnabled(false);
    SettingAlert::createWithDelegate(&reports_)->showInNode(&scene_);
}

void MapDialogs::showRateAlert(RateAlertFromType fromType) {
    if (isBlockingDialogOpen() || isOpen<BeginBubbleAlert>()) return;
    auto* prompt = RateAlert::createWithDelegate(&reports_, fromType);
    prompt->setFromWhere("Map");
    prompt->showInNode(&scene_);
}

void MapDialogs::showConsentAlert() {
    showKitDialog(GDPRConsentAlert::create(), KRAlertAnimation::Bottom);
    // Stays off until MapReports hears that the consent dialog was dismissed.
    scene_.setBackKeyEnabled(false);
}

void MapDialogs::createHelpLayerWithStep(int step) {
    // A new step replaces the page of the previous one instead of lying over it.
    removeHelpLayer();
    HelpAlertLayer::createWithStepDelegate(step, &reports_, FromType::Map)->showInNode(&scene_);
}

void MapDialogs::removeHelpLayer() {
    ui::removeDialog(ui::openDialog<HelpAlertLayer>(scene_));
}

bool MapDialogs::isHelpLayerShown() const {
    return isOpen<HelpAlertLayer>();
}

// Close is a pointer to the dialog's close method. Default arguments do not apply through such a
// pointer, so the sender is passed explicitly, as null, since no menu item was pressed. The result
// says whether the dialog was open, which ends the chain in takeBackKey.
template <class Dialog, class Close>
bool MapDialogs::closeIfOpen(Close close) {
    Dialog* dialog = ui::openDialog<Dialog>(scene_);
    if (dialog) (dialog->*close)(nullptr);
    return dialog != nullptr;
}

// The chain stops at the first dialog that takes the key, so one press closes one layer and the
// order must put a dialog before those it can open over. With the booster help over the level
// start, the first press closes the help and the second the level start. Likewise the coin shop
// precedes the lives shop, and the rating prompt the settings. A help page takes the key without
// closing. The last term reports the key as taken when a kit dialog declined it and nothing else
// was open.
bool MapDialogs::takeBackKey() {
    auto* kitDialog = ui::openDialog<KRAlertBase>(scene_);
    return (kitDialog && kitDialog->keyBackPressed()) || isHelpLayerShown() ||
           closeIfOpen<UnlockBoosterAlert>(&UnlockBoosterAlert::closeAlertAction) ||
           closeIfOpen<DailyBonusLayer>(&DailyBonusLayer::closeAlertCallBack) ||
           closeIfOpen<BuyCoinAlert>(&BuyCoinAlert::closeAlertAction) ||
           closeIfOpen<BuyLivesAlert>(&BuyLivesAlert::closeAlertAction) ||
           closeIfOpen<BoostsHelpAlert>(&BoostsHelpAlert::closeAlertAction) ||
           closeIfOpen<BeginBubbleAlert>(&BeginBubbleAlert::closeAlertAction) ||
           closeIfOpen<RateAlert>(&RateAlert::closeActionCallBack) ||
           closeIfOpen<SettingAlert>(&SettingAlert::closeAlertAction) || kitDialog;
}
