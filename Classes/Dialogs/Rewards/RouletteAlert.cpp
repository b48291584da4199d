/*
 * Takes the lucky spin from the video offer to the credited prize. The watch button starts a
 * video, and the notice of its completion draws the prize, saves the spin and sets the wheel
 * turning. When the wheel stops, the kind of prize decides between flying coins, flying lives and
 * the gift layer, and each way ends in closing the dialog. The spinning flag is never cleared once
 * set, and it blocks closing by hand, another video and a second draw.
 */
#include "Dialogs/Rewards/RouletteAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/Rewards/RewardFlights.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kWheelZ = 1;
constexpr int kGiftZ = 100;
constexpr int kEnableTouchTag = 50;

// The drawn index is looked up in this list again after the wheel stops, so its order must not
// change while the dialog is open.
const spin::Prizes& prizes() {
    return GameConfig::sharedGameConfig()->getRouletteBonusArray();
}

const char* sourceKey(RouletteAlertAutoPop source) {
    switch (source) {
        case RouletteAlertAutoPop::NoLives:
            return "LuckySpinLivesPop";
        case RouletteAlertAutoPop::Map:
            return "LuckySpinMapPop";
        case RouletteAlertAutoPop::LevelStart:
            return "LuckySpinBeginPop";
        default:
            return "LuckySpin";
    }
}

void playCoinEffect() {
    playEffect(Sfx::Coins);
}

void playLifeEffect() {
    playEffect(Sfx::BonusLife);
}

void credit(const RouletteBonusCfg& prize) {
    // A gift box credits nothing here, because the draw itself has already given its booster to
    // the user.
    if (prize.getBonusType() == RouletteBonusType::Coins) gameUser().addCoin(prize.getNumber());
    if (prize.getBonusType() == RouletteBonusType::Lives) giveLives(gameUser(), prize.getNumber());
}

} // namespace

RouletteAlert* RouletteAlert::create(RouletteAlertAutoPop source) {
    return engine::create<RouletteAlert>(&RouletteAlert::initWithSource, source);
}

bool RouletteAlert::initWithSource(RouletteAlertAutoPop source) {
    loadResources();
    if (!init()) return false;
    source_ = source;
    // The flights use window points as positions in this node, so it has to cover the whole
    // window.
    contentNode_->setContentSize(winSize());
    setAnimation(KRAlertAnimation::Top);
    initLayer();
    report("Display");
    return true;
}

void RouletteAlert::loadResources() {
    art_.addSheet("AlertLayer/AlertButton.plist");
    art_.addSheet("AlertLayer/RouletteLayer.plist");
    art_.addSheet("AlertLayer/RouletteBonusLayer.plist");
    art_.addSheet("AlertLayer/RouletteTitleLayer.plist");
}

void RouletteAlert::initLayer() {
    const Point middle = winSize().center();
    wheel_ = ui::put(contentNode_, make<RouletteWheel>(prizes(), art_), middle + Point{0, resNumber(60, 121)}, kWheelZ);
    offer_ = ui::put(contentNode_, make<SpinOfferView>(menu_, [this](MenuItem*) { watchButtonCallBack(); }), {0, 0});

    MenuItem* cross = ui::closeButton(contentNode_, [this](MenuItem*) { closeButtonCallBack(); });
    ui::put(menu_, cross, Point{0, middle.y} + resPoint({685, 360}, {1352, 621}));
    ui::popIn(cross, 0.15f);
    offer_->checkStatusPrepareIfLoading();
}

void RouletteAlert::report(const char* what) const {
    KRUmengHelper::event("LuckySpinVideo", {{sourceKey(source_), what}});
}

void RouletteAlert::onEnter() {
    KRAlertBase::onEnter();
    KRAdController::dismissBannerAd();
    observe(kNotificationVideoAdsDidCache, [this](Object*) { videoAdsDidCache(); });
    observe(kNotificationVideoAdsDidDismiss, [this](Object*) { videoAdsDidDismiss(); });
    observe(kNotificationVideoAdsCompleted, [this](Object*) { startSpin(); });
}

void RouletteAlert::onExit() {
    // Pairs with onEnter, which adds the observers again each time. Without it a second entry
    // would double them.
    stopObservingAll();
    KRAlertBase::onExit();
}

bool RouletteAlert::keyBackPressed() {
    // The key does not pass through the menu, so the menu's lock, which is on while a video is
    // coming up, is checked by hand.
    if (!spinning_ && menu_->isEnabled()) dismiss();
    return true;
}

void RouletteAlert::closeButtonCallBack() {
    playEffect(Sfx::Button);
    if (!spinning_) dismiss();
}

void RouletteAlert::watchButtonCallBack() {
    if (spinning_) return;
    playEffect(Sfx::Button);
    report("PressWatch");
    // The video could not be shown, so the offer is brought up to date and the menu stays usable.
    if (!KRVideoAdHelper::showVideoAd()) return offer_->checkStatusNoPrepareIfLoading();
    report("ShowVideoSuccess");
    disableTouch();
    // The menu is locked against a second press while the video comes up. The timer unlocks it
    // after 3 seconds even if no notice of dismissal arrives.
    runAction(after(3, [this] { enableTouch(); }), kEnableTouchTag);
}

void RouletteAlert::videoAdsDidCache() {
    if (!spinning_) refreshOfferSoon();
}

void RouletteAlert::videoAdsDidDismiss() {
    // The timer has no more to do once the video is gone. This may also unlock the menu during a
    // spin, which is why the button handlers check the spinning flag themselves.
    stopActionByTag(kEnableTouchTag);
    enableTouch();
}

void RouletteAlert::refreshOfferSoon() {
    runAction(after(0.2f, [this] { offer_->checkStatusNoPrepareIfLoading(); }));
}

void RouletteAlert::startSpin() {
    if (spinning_) return;
    report("StartSpin");
    GameUser& user = gameUser();
    result_ = spin::randomBonus(prizes(), user);
    // Nothing was drawn, so the flag stays unset and the player can still close the dialog.
    if (result_.index == spin::kNoPrize) return;
    spinning_ = true;
    // From here the prize is secured: if the app goes to the background or the dialog leaves
    // during the spin, it is credited at once.
    reward_ = PendingReward::addTo(this, [prize = prizes()[result_.index]] { credit(*prize); });

    // The view is counted after the draw, which therefore still sees the count from before this
    // spin. The save below also keeps a booster that the draw has given.
    const int views = user.getWatchVideoForSpinTimes() + 1;
    user.resetInfoForVedeoSpin(views, static_cast<double>(localTime()));
    DataSource::saveDataSource();
    KRUmengHelper::event("LuckySpinVideo", {{"DailySpinTimes", format("SpinTimes%d", views)}});

    refreshOfferSoon();
    disableTouch();
    wheel_->spinTo(result_.index, [this] { showCollectAction(); });
}

void RouletteAlert::showCollectAction() {
    const RouletteBonusCfg& prize = *prizes()[result_.index];
    // The wheel answers in world coordinates, while the flying pieces are children of the content
    // node.
    const Point start = contentNode_->convertToNodeSpace(wheel_->getPrizePoint(result_.index));
    switch (prize.getBonusType()) {
        case RouletteBonusType::Coins:
            return showCollectCoinsAction(start);
        case RouletteBonusType::Lives:
            return showCollectLivesAction(start, prize.getNumber());
        case RouletteBonusType::GiftBox:
            // This way skips collectAniFinished. The gift layer reports back through its delegate
            // call, which closes the dialog.
            return showCollectGiftAction(result_.booster);
    }
    dismiss();
}

void RouletteAlert::showCollectCoinsAction(Point start) {
    playEffect(Sfx::CoinsFly);
    const Point target = rewards::coinCounter();
    // Longer ways take longer at the same speed: 900 points on a phone take 1.5 seconds.
    const float seconds = (target - start).length() / resNumber({{kResPhone, 600}, {kResSmallTablet, 650}});
    for (int coin = 0; coin < rewards::kFlyingCoins; ++coin) {
        Action* flight = sequence(rewards::swoop(seconds, start, target, -1 / 3.0f, -0.5f), call(playCoinEffect),
                                  call([this] { oneCoinCollected(); }));
        rewards::launch(contentNode_, "RouletteBonusLayer/coin_1.png", start, 0.1f * coin, flight)->setScale(0.9f);
    }
    // The tenth coin leaves after 0.9 seconds, so it has landed 0.1 seconds before this runs.
    runAction(after(seconds + 1, [this] { collectAniFinished(); }));
}

void RouletteAlert::showCollectLivesAction(Point start, int lives) {
    const Point target = Point{0, winSize().height} + resPoint({566, -60}, {1140, -100});
    for (int life = 0; life < lives; ++life) {
        Action* flight = sequence(call(playLifeEffect), rewards::swoop(1, start, target, 0.25f, 0.5f),
                                  scaleTo(0.1f, 0.95f), scaleTo(0.1f, 0), call([this] { oneLifeCollected(); }));
        rewards::launch(contentNode_, "RouletteBonusLayer/life_1.png", start, 0.2f * life, flight)->setScale(0.85f);
    }
    // A flight lasts 1.2 seconds with its shrinking. Of three lives the last leaves at 0.4 and is
    // gone at 1.6, and this runs at 1.8.
    runAction(after(0.2f * lives + 1.2f, [this] { collectAniFinished(); }));
}

void RouletteAlert::showCollectGiftAction(BoostType booster) {
    ui::put(this, VideoGiftLayer::create(booster), {0, 0}, kGiftZ)->setDelegate(this);
}

void RouletteAlert::collectAniFinished() {
    // Credits and saves before the closing begins, so the prize does not wait for the dialog to
    // leave the stage.
    reward_->settle();
    dismiss();
}
