/*
 * Builds the map scene, stages the arrival on it and passes taps on to the dialogs. Without a
 * cover the map is built during init; with one, it is built when the cover reports back at the end
 * of the transition. The loaded_ flag separates the two states: callbacks that can arrive early or
 * late check it, while others rely on the map being there. Before a level starts, stopWhenRelease
 * must run first and releaseResources after it.
 */
#include "MainMenu/MainMenuLayer.h"

#include "Dialogs/Common/OpenDialog.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/TopBar/MainTopLayer.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPCallback.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRGameCommon.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// Half an hour of endless lives.
constexpr int kNewUserEndlessSeconds = 1800;
/// The wait of a finger hint.
constexpr int kFingerWaitTag = 1;

/// Beginners get the pointing hand, and no banner.
bool isBeginner() {
    // The limit is inclusive: with level 10 unlocked the player is still a beginner, with level 11
    // no longer.
    return gameUser().getUnlockLevel() <= 10;
}

} // namespace

Scene* MainMenuLayer::sceneWithMainType(MainMenuAlertType type, int level, bool withLoading) {
    return Scene::createWith(createWithMainType(type, level, withLoading));
}

MainMenuLayer* MainMenuLayer::createWithMainType(MainMenuAlertType type, int level, bool withLoading) {
    return engine::create<MainMenuLayer>(&MainMenuLayer::initWithMainType, type, level, withLoading);
}

bool MainMenuLayer::initWithMainType(MainMenuAlertType type, int level, bool withLoading) {
    if (!KRAdLayer::init()) return false;
    arrival_ = type;
    level_ = level;
    withLoading_ = withLoading;
    if (withLoading) {
        // map_, buttons_ and topBar_ stay null on this path until textureLoaderDidFinishLoad runs.
        addChild(LoadingLayer::createWithSceneID(LoadingSceneID::Map, this));
    } else {
        loadResources();
        initLayer();
    }
    return true;
}

void MainMenuLayer::textureLoaderDidFinishLoad(LoadingLayer* cover) {
    // Load before the cover goes: the files it loaded stay cached only while it lives, so this
    // call can still find them there.
    loadResources();
    cover->removeFromParent();
    initLayer();
}

void MainMenuLayer::initLayer() {
    // Off until the transition has finished; otherwise an early press could reach onBackKey and
    // quit the game.
    setBackKeyEnabled(false);
    if (level_ == 0) level_ = gameUser().getUnlockLevel();

    map_ = ui::put(this, MapLayer::createWithLevel(level_, this), {0, 0});
    art_.releasePages();
    buttons_ = ui::put(this, MapButtons::create([this](MapButtons::Item item) { menuItemCallBack(item); }), {0, 0});
    addTopBar();
    // Must be set before willChangeToAdUI below, which returns at once while the flag is false.
    loaded_ = true;

    // A switch to the ad layout that came while the cover was up has been ignored, so it is
    // applied now.
    if (isAdUI()) willChangeToAdUI();
    GameSound::sharedGameSound()->fadeToBackground(SoundBackground::Map, 1);
}

// The bar hangs from its top middle. It starts 140 or 250 above the upper edge of the screen,
// depending on the resolution, and slides within a second to 15 or 30 below that edge.
void MainMenuLayer::addTopBar() {
    const Point top{winSize().width / 2, winSize().height};
    topBar_ = MainTopLayer::createWithStarFlagDelegate(false, this);
    topBar_->setAnchorPoint({0.5f, 1});
    ui::put(this, topBar_.get(), top + Point{0, resNumber(140, 250)});
    topBar_->runAction(sineOut(moveTo(1, top - Point{0, resNumber(15, 30)})));
}

void MainMenuLayer::onEnter() {
    KRAdLayer::onEnter();
    // An object of any other type reaches didPurchase as null because of the dynamic_cast.
    observe(kNotificationDidPurchaseProduct,
            [this](Object* product) { purchases_.didPurchase(dynamic_cast<IAPProduct*>(product)); });
    observe(kNotificationVideoAdsDidCache, [this](Object*) { videoAdsDidCache(); });
    if (NewUserReport* report = gameUser().getNewUserReport()) report->reportOnMapLayer();
}

void MainMenuLayer::onEnterTransitionDidFinish() {
    // A loading cover hears of it first, and has the map built.
    KRAdLayer::onEnterTransitionDidFinish();

    showBannerIfDue();
    gameUser().setIsCoinPayBack(false);
    gameUser().setCoinPayBack(0);
    giveNewUserBonus();
    setBackKeyEnabled(true);
    showArrivalDialog();
    if (gameUser().getUnlockLevel() == 1) KRUmengHelper::setUserLevel(1);
    appInfo().setIsFirstInGame(false);

    if (arrival_ != MainMenuAlertType::BoosterUnlocked) map_->initRoleSprite();
    map_->createCloudSprite();
    // Frame updates start only here, when the map and the top bar exist on both paths.
    scheduleUpdate();
    // The hint is only scheduled here; waitFingerTimeCallBack decides later whether the hand
    // really appears.
    if (arrival_ == MainMenuAlertType::Plain && !dialogs_.isHelpLayerShown()) doFingerClickAction();
    purchases_.showWaitingPurchases();
}

// A one-time gift. The flag is cleared before the save, so the gift and the fact that it was given
// are stored together and a restart does not give it again.
void MainMenuLayer::giveNewUserBonus() {
    GameUser& user = gameUser();
    if (!user.getIsGiveNewUserBonus()) return;
    user.addEndlessLifeTime(kNewUserEndlessSeconds);
    user.setIsInGameHaveEndless(true);
    user.setIsGiveNewUserBonus(false);
    DataSource::saveDataSource();
}

// Opens at most one dialog. On a plain arrival consent comes first, then the rating request, then
// the daily bonus, and a later one is considered only if those before it are not due.
void MainMenuLayer::showArrivalDialog() {
    if (arrival_ == MainMenuAlertType::BoosterUnlocked) dialogs_.showUnlockBoosterAlert(level_);
    if (arrival_ != MainMenuAlertType::Plain) return;

    const GameUser& user = gameUser();
    // A scene made without a cover counts as the start of the game. After a return with a cover,
    // the daily bonus opens by itself only with no lives left: with 0 lives it may, with 1 it does
    // not.
    const bool fromStartUp = !withLoading_;
    if (!user.getIsHaveConsentGDPR()) {
        dialogs_.showConsentAlert();
    } else if (fromStartUp && appInfo().checkWhetherShowRateAlert()) {
        dialogs_.showRateAlert(RateAlertFromType::Automatic);
    } else if (user.checkWhetherAutoPopDailyLayer() && (fromStartUp || user.getCurrentLives() < 1)) {
        dialogs_.showDailyBonusAlert();
    }
}

// The top bar and an open lives shop get their time from here, so they stand still whenever
// loaded_ is false.
void MainMenuLayer::update(float dt) {
    if (!loaded_) return;
    map_->dealPointsVisible();
    topBar_->update(dt);
    if (auto* shop = ui::openDialog<BuyLivesAlert>(*this)) shop->update(dt);
}

void MainMenuLayer::pagePointClickedCallBack(int level) {
    dialogs_.showBeginBubbleAlert(level);
}

void MainMenuLayer::createCloud(Node* page) {
    // map_ is assigned only after createWithLevel returns, so a call made during that creation is
    // dropped here.
    if (map_) map_->createCloudSprite(page);
}

void MainMenuLayer::menuItemCallBack(MapButtons::Item item) {
    using enum MapButtons::Item;
    switch (item) {
        // No sound is played here for this item; the wheel and rating handlers play their own.
        case Daily:
            return dialogs_.showDailyBonusAlert();
        case LockedSpin:
        case Spin:
            return rouletteButtonCallBack(item);
        case Rate:
            return rateMenuCallBack();
        case Shop:
            playEffect(Sfx::Button);
            return dialogs_.showBuyCoinAlert("FromShopButton");
        case Settings:
            playEffect(Sfx::Button);
            return dialogs_.showSettingAlert();
    }
}

void MainMenuLayer::rouletteButtonCallBack(MapButtons::Item item) {
    playEffect(Sfx::Button);
    item == MapButtons::Item::LockedSpin ? dialogs_.showUnlockRouletteAlert() : dialogs_.showRouletteAlert();
}

void MainMenuLayer::rateMenuCallBack() {
    playEffect(Sfx::Button);
    dialogs_.showRateAlert(RateAlertFromType::Button);
}

void MainMenuLayer::menuClickedMenuItem(Item item) {
    // Taps on the bar are dropped silently, without the button sound, while a dialog blocks it.
    if (dialogs_.blocksTopBar()) return;
    playEffect(Sfx::Button);
    item == Item::Lives ? dialogs_.showBuyLivesAlert("FromMap") : dialogs_.showBuyCoinAlert("FromMap");
}

// Gives 0 when no level start dialog is open.
int MainMenuLayer::getBeginBoostsCoins() {
    const auto* start = ui::openDialog<BeginBubbleAlert>(*this);
    return start ? start->getBoostsCoin() : 0;
}

void MainMenuLayer::onBackKey() {
    // An open dialog gets the key first. Only when none takes it does the game save and quit, and
    // both saves must come before the exit.
    if (dialogs_.takeBackKey()) return;
    playEffect(Sfx::Button);
    DataSource::saveDataSource();
    KRAdKitHelper::saveAdKitData();
    KRGameCommon::gameExit();
}

// The tag lets cancelFingerClickAction find the wait again.
void MainMenuLayer::doFingerClickAction() {
    runAction(after(2, [this] { waitFingerTimeCallBack(); }), kFingerWaitTag);
}

// Several waits can be pending under the same tag, one for each call of doFingerClickAction, so
// this repeats until none is found.
void MainMenuLayer::cancelFingerClickAction() {
    while (getActionByTag(kFingerWaitTag)) stopActionByTag(kFingerWaitTag);
}

void MainMenuLayer::waitFingerTimeCallBack() {
    // Checked after the two seconds rather than before them, since a dialog may have opened in the
    // meantime.
    if (isBeginner() && !dialogs_.isBlockingDialogOpen()) map_->doFingerClickAction(gameUser().getUnlockLevel());
}

// Stops the hand on the map only. A hint that is still waiting is not called off here; that takes
// cancelFingerClickAction.
void MainMenuLayer::stopFingerClickAction() {
    map_->stopFingerClickAction(gameUser().getUnlockLevel());
}

void MainMenuLayer::showBannerIfDue() {
    if (!isBeginner()) KRAdController::showBannerAd(AdAnimationType::Bottom);
}

void MainMenuLayer::willChangeToAdUI() {
    if (!loaded_) return;
    buttons_->slideBottomMenu(KRAdController::getBannerAdHeight() + resNumber({{kResPhone, 0}, {kResSmallTablet, 10}}));
}

void MainMenuLayer::willChangeToNormalUI() {
    if (loaded_) buttons_->slideBottomMenu(0);
}

void MainMenuLayer::videoAdsDidCache() {
    // The observer is set in onEnter, which with a cover is before the buttons exist;
    // checkRouletteStatus therefore tests loaded_ itself.
    runAction(after(0.2f, [this] { checkRouletteStatus(); }));
}

void MainMenuLayer::checkRouletteStatus() {
    if (loaded_) buttons_->checkRouletteStatus();
}

void MainMenuLayer::doActionForBuyLives() {
    if (loaded_) topBar_->doActionForBuyLives();
}

// The settings dialog may be closed, but the top bar and the map are used unchecked, so call this
// only once the map is built.
void MainMenuLayer::refreshLanguageUI() {
    if (auto* settings = ui::openDialog<SettingAlert>(*this)) settings->refreshLanguageUI();
    topBar_->refreshLanguageUI();
    map_->refreshLanguageUI();
}

void MainMenuLayer::stopWhenRelease() {
    pause();
    // This also ends waiting finger hints and delayed wheel checks, which run as actions of this
    // layer.
    stopAllActions();
    map_->stopWhenRelease();
    buttons_->cleanup();
}

void MainMenuLayer::releaseResources() {
    // Cleared before the art goes, so that update and the guarded callbacks leave the map alone
    // from now on, although the pointers are still set.
    loaded_ = false;
    art_.release();
}
