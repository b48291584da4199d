/*
 * Shows the cards of the daily bonus and lets the player collect today's prize once it is due by
 * the server's clock. Opening the dialog, news of the server time, a return to the foreground, the
 * end of the countdown and a collection all lead to checkDailyStatus, which picks what the foot of
 * the panel shows. Collecting moves the saved day and due time on at once, while the prize waits
 * in reward_ until the last flying icon lands. Collecting and closing share finished_, so the
 * dialog accepts only one of them.
 */
#include "Dialogs/Rewards/DailyBonusLayer.h"

#include <algorithm>

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Dialogs/Rewards/RewardFlights.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/App/GameApplication.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Date/KRDateKitHelper.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;
using enum KRLanguageType;
using daily::frame;

namespace {

constexpr int kFrontZ = 1;
constexpr std::string_view kCounting = "countCoolTime";

void report(const char* what) {
    KRUmengHelper::event("DailyBonus", {{"PageEvent", what}});
}

float dip() {
    return -resNumber(35, 55);
}

void coinActionCallBack() {
    playEffect(Sfx::Coins);
}

// In seconds; zero or negative once the bonus is due again.
double timeLeft() {
    return static_cast<double>(gameUser().getDialyBonusTime()) - gameUser().getCurrentServerTimeInterval();
}

MenuItemSprite* greenButton(const std::string& caption, ui::OnPress onPress) {
    return ui::captionedButton({"AlertButton/button_on.png", "AlertButton/button_down.png"},
                               {frame(caption + "_font_on_{}"), frame(caption + "_font_down_{}")}, resNumber(3, 10),
                               std::move(onPress));
}

} // namespace

DailyBonusLayer* DailyBonusLayer::createWithDelegate(DailyBonusDelegate* delegate) {
    return engine::create<DailyBonusLayer>(&DailyBonusLayer::initWithScene, delegate);
}

bool DailyBonusLayer::initWithScene(DailyBonusDelegate* delegate) {
    if (!initWithDelegate(delegate)) return false;
    scene_ = delegate;
    setShowShadowLayer(true);
    initAlert();
    ui::fadeShadowIn(getShadowLayer(), 178, 0.5f);
    ui::dropIn(getPanel(), dip(), [] {});
    return true;
}

void DailyBonusLayer::initAlert() {
    art_.addSheet("AlertLayer/AlertButton.plist");
    art_.addSheet("AlertLayer/HeartBarLayer.plist");
    art_.addSheet("AlertLayer/DailyBonusLayer.plist");
    setPanel(ui::panel(art_.texture(largePanelFile())));
    addChild(getPanel());

    ui::addTitlePlate(getPanel(), frame("dailybonus_title_{}"), resPoint({360, 840}, {598, 1435}), kFrontZ);
    ui::put(getPanel(), frame("des_{}"), centered(227, 403));
    MenuItem* cross = ui::closeButton(getPanel(), [this](MenuItem*) { closeAlertCallBack(); });
    ui::popIn(cross, 0.15f);
    panelMenu_ = ui::putMenu(getPanel(), AlertInfoMenu::create({cross}), kFrontZ);
    // The cards have to exist first, because checkDailyStatus reaches showCollect, which uses
    // todaysCard_ even when the button stays hidden.
    checkDisplayDailyItems();
    checkDailyStatus();
}

Point DailyBonusLayer::centered(float phoneHeight, float tabletHeight) const {
    return {getPanel()->getContentCenter().x, resNumber(phoneHeight, tabletHeight)};
}

void DailyBonusLayer::showInNode(Node* node, bool animated) {
    AlertInfoBase::showInNode(node, animated);
    report("Display");
}

void DailyBonusLayer::onEnter() {
    AlertInfoBase::onEnter();
    // Only a fresh server time may rebuild the cards, as it can show that the run of days has to
    // start over. A failed load and a return to the foreground just refresh the foot of the panel.
    // The callbacks hold `this`, so onExit ends them.
    observe(kNotificationKRDateKitDidLoadServerTime, [this](Object*) { didReceiveServerTime(); });
    observe(kNotificationKRDateKitLoadServerTimeFailed, [this](Object*) { checkDailyStatus(); });
    observe(kNotificationApplicationWillEnterForeground, [this](Object*) { checkDailyStatus(); });
}

void DailyBonusLayer::onExit() {
    stopObservingAll();
    AlertInfoBase::onExit();
}

void DailyBonusLayer::didReceiveServerTime() {
    checkDisplayDailyItems();
    checkDailyStatus();
}

void DailyBonusLayer::retryMenuCallBack() {
    // The request goes out before the check, so that the check sees the loading state it brings
    // about.
    KRDateKitHelper::sharedDateKitHelper()->requestServerTime(20);
    checkDailyStatus();
    report("Retry");
}

// Builds the cards on the first call and leaves them alone later, unless the run of days is reset.
// In that case the count returns to day 1 and the old cards are removed, which empties cards_ and
// lets the code below build the row anew.
void DailyBonusLayer::checkDisplayDailyItems() {
    GameUser& user = gameUser();
    if (user.checkWhetherResetDailyDays()) {
        user.setDialyDays(1);
        for (Node* card : std::exchange(cards_, {})) card->removeFromParent();
    }
    if (!cards_.empty()) return;

    const int today = user.getDialyDays();
    todaysPrize_ = daily::prizeOfDay(today);
    // Today's card can be pressed, so it goes into the menu, while the others are plain nodes on
    // the panel. cards_ keeps them all, so that a reset can remove them together.
    todaysCard_ = daily::todaysCard(today, [this](MenuItem*) { itemMenuCallBack(); });
    panelMenu_->addChild(todaysCard_);
    cards_.emplace_back(todaysCard_);
    for (int day = 1; day <= GameUser::kDailyBonusDays; ++day) {
        if (day == today) continue;
        getPanel()->addChild(cards_.emplace_back(day < today ? daily::passedCard(day) : daily::futureCard(day)));
    }
}

// Exactly one of the four states is shown: loading, retry, collect or countdown. hasTime implies
// that nothing is loading, and `due` then decides between the last two. After a failed load, for
// example, hasTime is false, so only the retry button appears, whatever `due` says.
void DailyBonusLayer::checkDailyStatus() {
    const GameUser& user = gameUser();
    const bool loading = KRDateKitHelper::sharedDateKitHelper()->isLoadingServerTime();
    const bool hasTime = !loading && user.getIsLoadedServerTime() && !user.getLoadServerTimeFailed();
    const bool due = user.checkWhetherCollectDailyBonus();
    showLoading(loading);
    showRetry(!loading && !hasTime);
    showCollect(hasTime && due);
    showCoolTime(hasTime && !due);
}

void DailyBonusLayer::showLoading(bool shown) {
    // The parts of each state are made when it is first shown and merely hidden afterwards, so a
    // state that never occurs costs no nodes. The other show methods do the same.
    if (shown && !loading_) {
        loading_ = ui::put(getPanel(), Node::create(), {0, 0});
        const Point place =
            byLanguage(centered(153, 270), {{Russian, centered(150, 265)}, {French, centered(140, 250)}});
        ui::put(loading_, frame("loading_circle"), place)->runAction(ui::spinning(2));
        const bool plain = ui::isChinese() || KRLanguageHelper::getCurrentLanguage() == English;
        ui::put(loading_, frame(plain ? "loading" : "loading_{}"), centered(68, 135));
    }
    if (loading_) loading_->setVisible(shown);
}

void DailyBonusLayer::showRetry(bool shown) {
    if (shown && !retryButton_) {
        retryButton_ =
            ui::put(panelMenu_, greenButton("retry", [this](MenuItem*) { retryMenuCallBack(); }), centered(110, 204));
    }
    if (retryButton_) retryButton_->setVisible(shown);
}

void DailyBonusLayer::showCollect(bool shown) {
    if (shown && !collectButton_) {
        collectButton_ =
            ui::put(panelMenu_, greenButton("collect", [this](MenuItem*) { collectAction(); }), centered(110, 204));
        Sprite* disabled = ui::picture("AlertButton/button_disable.png");
        ui::putCentered(disabled, frame("collect_font_on_{}"), resNumber(3, 10));
        collectButton_->setDisabledImage(disabled);
        ui::popIn(collectButton_, 0.25f, sequence(delay(1.5f), ui::twoSwells()));
    }
    if (collectButton_) collectButton_->setVisible(shown);
    // Today's card can be pressed only while the collect button is shown.
    todaysCard_->setEnabled(shown);
}

void DailyBonusLayer::showCoolTime(bool shown) {
    if (shown && !countdownPlate_) {
        countdownPlate_ = ui::put(getPanel(), "AlertButton/button_disable.png", centered(110, 204));
        countdown_ = KRLabelSpriteFrame::create("", "DailyBonusLayer/time_", daily::kTexture);
        countdown_->setAnchorPoint(kAnchorCenter);
        countdown_->setCharacterOffset({resNumber(-6, -10), 0});
        ui::put(countdownPlate_, countdown_.get(), countdownPlate_->getContentCenter() + Point{0, resNumber(2, 0)});
    }
    if (countdownPlate_) countdownPlate_->setVisible(shown);
    // Leaving this state also stops the timer, so countCoolTime never runs before countdown_
    // exists.
    shown ? startCountCoolTime() : unschedule(kCounting);
}

void DailyBonusLayer::startCountCoolTime() {
    // The text is set at once because the first tick comes a second later.
    countdown_->setString(clockText(timeLeft()));
    schedule(kCounting, 1, [this](float) { countCoolTime(); });
}

void DailyBonusLayer::countCoolTime() {
    // At zero the status is worked out again, which swaps the countdown for the collect button if
    // the bonus is now due.
    if (timeLeft() <= 0) return checkDailyStatus();
    countdown_->setString(clockText(timeLeft()));
}

void DailyBonusLayer::collectAction() {
    GameUser& user = gameUser();
    // The due check comes first, so a press that is too early does not set finished_ and block
    // closing.
    if (!user.checkWhetherCollectDailyBonus() || std::exchange(finished_, true)) return;
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    panelMenu_->setTouchEnabled(false);
    report("Collect");
    // The day is reported before addDialyDays moves it on.
    KRUmengHelper::event("DailyBonus", {{"DailyCollect", format("DailyBonus-Day %d", user.getDialyDays())}});

    // The reward is registered before the save is changed and the icons fly; collectActionCallBack
    // settles it when the last one lands.
    reward_ = PendingReward::addTo(this, [this] { credit(); });
    const Point start = todaysCard_->getPosition() + Point{0, resNumber(35, 60)};
    todaysPrize_.isCoins ? doCoinCollectAction(start) : doLifeCollectAction(start);
    // From here the bonus counts as collected, even though the icons are still in the air. The
    // next one is due at the midnight that follows the current server time, and the check below
    // brings up the countdown to it.
    user.addDialyDays();
    user.setDialyBonusTime(static_cast<std::int64_t>(nextMidnight(user.getCurrentServerTimeInterval())));
    checkDailyStatus();
}

// Maps a window point to the panel's own coordinates, taking the panel as centred. In a window of
// 720 by 1280, the middle (360, 640) becomes (350, 500) on a panel of 700 by 1000.
Point DailyBonusLayer::onPanel(Point inWindow) const {
    // The panel may still be dropping in, so this goes by where it comes to rest.
    return inWindow - winSize().center() + getPanel()->getContentCenter();
}

void DailyBonusLayer::doCoinCollectAction(Point start) {
    for (int coin = 0; coin < rewards::kFlyingCoins; ++coin) {
        // The flights are equally long and start in turn, so the coin launched last also lands
        // last. That one settles the reward and closes the dialog; the others only make a sound.
        const auto land = [this, isLast = coin == rewards::kFlyingCoins - 1] {
            isLast ? collectActionCallBack() : coinActionCallBack();
        };
        rewards::launch(getPanel(), "HeartBarLayer/coin_icon.png", start, 0.1f * coin,
                        sequence(moveTo(0.8f, onPanel(rewards::coinCounter())), call(land)));
    }
}

void DailyBonusLayer::doLifeCollectAction(Point start) {
    const Point target = onPanel(Point{0, winSize().height} + resPoint({566, -60}, {1150, -88}));
    // At least one heart flies even for a count of 0, because the last heart's callback is what
    // settles the reward and closes the dialog.
    const int hearts = std::max(todaysPrize_.count, 1);
    for (int heart = 0; heart < hearts; ++heart) {
        Action* finish = heart == hearts - 1 ? call([this] { collectActionCallBack(); }) : nullptr;
        rewards::launch(getPanel(), "HeartBarLayer/heart_icon.png", start, 0.3f * heart,
                        sequence(spawn(rewards::swoop(1, start, target, 1 / 3.0f, 0.5f), scaleTo(1, 0.7f)),
                                 scaleTo(0.1f, 0.8f), scaleTo(0.1f, 0), finish));
    }
}

// The amount comes from todaysPrize_, fixed when the cards were built, and not from the saved day,
// which collectAction has already moved on.
void DailyBonusLayer::credit() {
    const int count = todaysPrize_.count;
    if (todaysPrize_.isCoins) {
        gameUser().addCoin(count);
        KRUmengHelper::bonus(static_cast<float>(count), KRUmengBonusType::DailyBonus);
        KRUmengHelper::event("BonusCoin", {{"BonusCoin", "DailyBonus"}}, count);
    } else {
        giveLives(gameUser(), count);
        if (scene_) scene_->doActionForBuyLives();
    }
}

void DailyBonusLayer::collectActionCallBack() {
    // Settling comes before leave, whose animation ends by closing the dialog that owns the
    // reward.
    reward_->settle();
    leave();
}

void DailyBonusLayer::closeAlertCallBack(Object*) {
    // Once a collection has begun this returns at once, so the cross cannot cut the flight short.
    if (std::exchange(finished_, true)) return;
    playEffect(Sfx::Button);
    panelMenu_->setTouchEnabled(false);
    leave();
    report("Close");
}

void DailyBonusLayer::leave() {
    // A drop-in that is still running would otherwise move the panel against the lift-out.
    getPanel()->stopAllActions();
    ui::liftOut(getPanel(), dip(), [this] { closeActionCallBack(); });
    ui::fadeShadowOut(getShadowLayer());
}
