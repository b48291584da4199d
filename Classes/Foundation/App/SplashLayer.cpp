/*
 * Shows the splash picture, then loads the game and moves on to the first screen. init only places
 * the picture; the finished transition schedules loadAndEnterGame, which does its work in one
 * uninterrupted call. That call reads the configuration, applies the language, starts the
 * services, counts the start and finally replaces the splash through SceneRouter.
 */
#include "Foundation/App/SplashLayer.h"

#include <cmath>

#include "Foundation/App/SceneRouter.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPHelper.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Date/KRDateKitHelper.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Services/KRThirdPartyLib.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr float kFadeSeconds = 0.5f;

void startServices() {
    KRDateKitHelper::sharedDateKitHelper()->requestServerTime(20);
    KRAdController::initialize();
    KRVideoAdHelper::initVideoAds(KRVideoAdPriority::create("1-4-10_2-3-5_3-2-5", nullptr));
    KRThirdPartyLib::initIAP();
    KRThirdPartyLib::initKRAdKit();
    KRThirdPartyLib::initKRShareKit();
}

std::string sizeText(Size size) {
    return format("%dx%d", static_cast<int>(size.width), static_cast<int>(size.height));
}

/// Whether the shapes differ by more than 0.0012 in width over height. Compared as products, which are exact for whole
/// sizes: the quotients round, and a difference of exactly 0.0012 could then count as more.
bool isOtherShape(Size frame, Size fitted) {
    // A 1366x768 frame against a fitted 1280x720 gives 983520 - 983040 = 480 here; 4800000 is not
    // above 12 * 768 * 720 = 6635520, so the shapes count as the same.
    const double apart = std::abs(double{frame.width} * fitted.height - double{fitted.width} * frame.height);
    return apart * 10000 > 12 * double{frame.height} * fitted.height;
}

void reportResolution() {
    const Size frame = View::shared().getFrameSize();
    const Size fitted =
        KRResolution::getSizeFromType(KRResolutionHelper::sharedResolutionHelper()->getResolutionType());
    const std::string fit = sizeText(frame) + "_Fit_" + sizeText(fitted);
    if (isOtherShape(frame, fitted)) {
        KRUmengHelper::event("Resolution", {{"ResolutionFit", fit + "_False"}, {"NoFullScreen", sizeText(frame)}});
    } else {
        KRUmengHelper::event("Resolution", {{"ResolutionFit", fit}});
    }
}

void countStart() {
    AppInfo& app = appInfo();
    app.addStartGameTimes();
    // This flag and the resolution flag below are turned over as their events are sent, so a later
    // call finds them changed and does not send again. The coins are only reported here, not
    // added.
    if (app.getIsNewUser()) {
        app.setIsNewUser(false);
        KRUmengHelper::event("BonusCoin", {{"BonusCoin", "NewUser"}}, GameUser::kStartCoins);
    }
    if (auto* funnel = gameUser().getNewUserReport()) funnel->reportOnSplashLayer();
    if (!app.getIsReportResolution()) {
        app.setIsReportResolution(true);
        reportResolution();
    }
}

void enterFirstScreen() {
    SceneRouter& router = SceneRouter::current();
    if (SceneRouter::startsInEditor()) return router.enterEditor(kFadeSeconds);
    // Only a first game with level 1 still the unlocked level goes straight into play. A player
    // with level 4 unlocked gets the map even if the first-game flag is set.
    if (!appInfo().getIsFirstInGame() || gameUser().getUnlockLevel() != 1) return router.enterMap(kFadeSeconds);

    // enterLevel only swaps the scene, so the life is spent and the start reported here.
    gameUser().spendLifeOnLevel();
    KRUmengHelper::startLevel("Level_1");
    KRUmengHelper::setUserLevel(1);
    router.enterLevel(1, nullptr, GameMode::Dragon, kFadeSeconds);
}

} // namespace

bool SplashLayer::init() {
    if (auto* picture = Sprite::create(getSplashTextureFile())) {
        const Size size = picture->getContentSize();
        // The larger ratio makes the picture cover the window and lets the rest run over the edge:
        // 640x960 in a 768x1024 window gives max(1.2, 1.07) = 1.2, so 768x1152.
        picture->setScale(std::max(winSize().width / size.width, winSize().height / size.height));
        picture->setPosition(winSize().center());
        addChild(picture);
    } else {
        KRUmengHelper::reportImageNotFound(getSplashTextureFile());
    }
    // The texture then goes with the splash.
    TextureCache::shared().remove(getSplashTextureFile());
    return true;
}

void SplashLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The delay lets the picture reach the screen before loading holds up the frame loop.
    scheduleOnce("loadAndEnterGame", 0.1f, [this](float) { loadAndEnterGame(); });
}

void SplashLayer::loadAndEnterGame() {
    GameConfig::sharedGameConfig()->decryptGameCfg();
    DataSource::sharedDataSource()->getAppSetting()->applyGameLanguage();
    // Runs initIAP, so it has to come before the prices are requested below.
    startServices();
    Random::shared().srand48(localTime());
    GameSound::sharedGameSound()->preloadAllEffects();
    IAPHelper::sharedIAPHelper()->requestAllLocalizedPrice();
    countStart();
    enterFirstScreen();
}
