/*
 * Draws the coin and life counters of the top bar and keeps them in step with the player's record.
 * update refills due lives, moves the coin display and switches between the countdown and the
 * unlimited-lives timer. Coins follow the balance directly until the record's pay-back flag is
 * set; then refreshCoinWithPayCoin sets targets and refreshCoinLabel counts up to them until no
 * pay-back is left. Presses arrive through the plus buttons or the layer's own touch handling, and
 * both end at the delegate.
 */
#include "Dialogs/TopBar/MainTopLayer.h"

#include "Dialogs/Common/Widgets.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "GameUtil/ShineAction.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr const char* kNumberFont = "HeartBarLayer/number_";
constexpr const char* kHeartFont = "HeartBarLayer/heartfont_";
constexpr const char* kFullPicture = "HeartBarLayer/full_{}.png";

constexpr int kPanelZ = 1;
constexpr int kMenuZ = 2;
constexpr int kPulseTag = 100;
constexpr float kPressedScale = 0.9f;

constexpr int kFramesPerCoinStep = 3;
constexpr int kCoinSteps = 5;
/// A count-up ends coin by coin.
constexpr int kSingleCoins = 9;
/// From here on the hours take two digits.
constexpr int kLongCountdown = 36000;

KRLabelSpriteFrame* addCounter(Node* parent, const char* font, float raise = 0) {
    auto* label = KRLabelSpriteFrame::create("", font, "AlertLayer/HeartBarLayer.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    label->setCharacterOffset({resNumber(-5, -6), 0});
    return ui::put(parent, label, parent->getContentCenter() + Point{0, raise});
}

void shine(Node& icon) {
    constexpr Color4 clear{0, 0, 0, 0};
    icon.runAction(repeatForever(
        sequence(ShineAction::create(1, clear, {255, 255, 255, 180}, clear, {0.4f, 0.5f, 0.7f}), delay(3))));
}

void pulse(Node& icon) {
    // Coins landing in quick succession find the pulse still running; a second one on top would
    // compete with it for the scale.
    if (icon.getActionByTag(kPulseTag)) return;
    icon.runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)), kPulseTag);
}

} // namespace

MainTopLayer* MainTopLayer::createWithStarFlagDelegate(bool starFlag, MainTopDelegate* delegate) {
    return engine::create<MainTopLayer>(&MainTopLayer::initWithStarFlagDelegate, starFlag, delegate);
}

bool MainTopLayer::initWithStarFlagDelegate(bool starFlag, MainTopDelegate* delegate) {
    starFlag_ = starFlag;
    // Needed before initLayer, which already asks the delegate for the booster cost, so it must
    // not be null.
    delegate_ = delegate;
    art_.addSheet("AlertLayer/HeartBarLayer.plist");
    setContentSize({winSize().width, resNumber(86, 145)});
    setIgnoreAnchorForPosition(false);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    initLayer();
    return true;
}

void MainTopLayer::initLayer() {
    GameUser& user = gameUser();
    checkLifeRefreshTime(user);
    if (user.checkWhetherShowEndlessLife()) {
        // With unlimited lives the refresh time is set to 0, which is in the past, so refillLives
        // below fills the lives up.
        user.setRefreshTime(0);
        DataSource::saveDataSource();
    }
    refillLives(user);
    initCoinLayer();
    initLifeLayer();
}

MainTopLayer::Panel MainTopLayer::addPanel(Item item, const char* icon, Point position) {
    Panel panel;
    panel.plate = ui::put(this, "HeartBarLayer/message_bottom.png", position, kPanelZ);
    const float middle = panel.plate->getContentCenter().y;
    panel.icon = ui::put(panel.plate, icon, {resNumber(30, 50), middle});
    shine(*panel.icon);

    panel.menu = ui::putMenu(panel.plate, Menu::create(), kMenuZ);
    auto* plus = ui::button("HeartBarLayer/add_on.png", "HeartBarLayer/add_down.png",
                            [this, item](MenuItem*) { menuItemCallBack(item); });
    ui::put(panel.menu, plus, {resNumber(290, 500), middle})->setTag(toInt(item));
    return panel;
}

void MainTopLayer::initCoinLayer() {
    coins_ = addPanel(Item::Coins, "HeartBarLayer/coin_icon.png", resPoint({197, 43}, {400, 72}));
    coinLabel_ = addCounter(coins_.plate, kNumberFont);
    // During a pay-back the display starts without the coins that are yet to land: a balance of
    // 500 with 60 to come starts at 440.
    showCoins(spendableCoins() - (gameUser().getIsCoinPayBack() ? gameUser().getCoinPayBack() : 0));
}

void MainTopLayer::initLifeLayer() {
    lives_ = addPanel(Item::Lives, "HeartBarLayer/heart_icon.png", resPoint({580, 43}, {1116, 72}));
    livesLabel_ = addCounter(lives_.icon, kHeartFont, resNumber(0, 5));
    if (gameUser().getCurrentLives() > 99) livesLabel_->setScale(0.8f);
    timeLabel_ = addCounter(lives_.plate, kNumberFont);
    timeLabel_->setScale(0.95f);
    fullPicture_ = ui::putCentered(lives_.plate, localized(kFullPicture));
    refreshTimeLabel();
    refreshEndlessTimeLabel();
}

void MainTopLayer::update(float) {
    refreshTimeLabel();
    refreshCoinLabel();
    refreshEndlessTimeLabel();
}

void MainTopLayer::refreshTimeLabel() {
    // This changes the record without saving it. With full lives the countdown text is left alone
    // here, as doTimeLabelAction empties it.
    const int toNextLife = refillLives(gameUser());
    if (!livesAreFull()) timeLabel_->setString(countdownText(toNextLife));
    doTimeLabelAction(true);
}

void MainTopLayer::doActionForBuyLives() {
    doTimeLabelAction(true);
}

void MainTopLayer::doTimeLabelAction(bool showCountdown) {
    // Unlimited lives hide the number, the countdown and the full picture together, whatever
    // showCountdown says.
    const bool counted = !gameUser().checkWhetherShowEndlessLife();
    if (livesAreFull()) timeLabel_->setString("");
    livesLabel_->setString(std::to_string(gameUser().getCurrentLives()));
    timeLabel_->setVisible(counted && showCountdown);
    livesLabel_->setVisible(counted);
    fullPicture_->setVisible(counted && livesAreFull());
}

void MainTopLayer::refreshEndlessTimeLabel() {
    if (!gameUser().checkWhetherShowEndlessLife()) {
        removeEndlessLayer();
        return;
    }
    // Built when unlimited lives are first seen and removed once they have run out, so a bar
    // already on screen follows either change.
    if (!endlessLabel_) initEndlessLayer();
    const std::int64_t left = gameUser().getEndlessLifeEndTime() - localTime();
    endlessLabel_->setString(countdownText(left));
    endlessLabel_->setScale(left > kLongCountdown ? 0.9f : 1);
}

void MainTopLayer::initEndlessLayer() {
    endlessLabel_ = addCounter(lives_.plate, kNumberFont);
    endlessIcon_ = ui::putCentered(lives_.icon, "HeartBarLayer/endless_icon.png", resNumber(3, 5));
    doTimeLabelAction(false);
}

void MainTopLayer::removeEndlessLayer() {
    if (!endlessLabel_) return;
    endlessLabel_->removeFromParent();
    endlessLabel_.reset();
    endlessIcon_->removeFromParent();
    endlessIcon_.reset();
    doTimeLabelAction(true);
}

int MainTopLayer::spendableCoins() const {
    return gameUser().getCoin() - delegate_->getBeginBoostsCoins();
}

void MainTopLayer::showCoins(int coins) {
    // Chosen boosters may cost more than the balance, so the display stops at 0. The stored value
    // is also where a count-up starts.
    shownCoins_ = std::max(coins, 0);
    coinLabel_->setString(std::to_string(shownCoins_));
}

void MainTopLayer::refreshCoinLabel() {
    GameUser& user = gameUser();
    if (!user.getIsCoinPayBack()) {
        // Cleared so that the first coin of the next pay-back doesn't make the display jump to an
        // old target.
        targetCoins_ = 0;
        showCoins(spendableCoins());
    } else if (shownCoins_ < targetCoins_) {
        if (++countUpFrames_ % kFramesPerCoinStep != 0) return;
        // From 100 to 157 the step is 11: the display goes 111, 122, 133, 144, 155, then 156 and
        // 157. The single coins also cover short distances, where a fifth would round down to 0.
        showCoins(shownCoins_ + (targetCoins_ - shownCoins_ <= kSingleCoins ? 1 : coinStep_));
    } else if (user.getCoinPayBack() == 0) {
        // The display has caught up and no pay-back is left: clearing the flag lets the next call
        // show the plain balance. Until then the display rests at the target.
        user.setIsCoinPayBack(false);
    }
}

void MainTopLayer::refreshCoinWithPayCoin(int pendingCoins) {
    if (pendingCoins == 0) pulse(*coins_.icon);
    // A count-up still under way is finished at once, so that the new one starts from its target
    // and the display doesn't fall behind.
    if (targetCoins_ != 0) showCoins(targetCoins_);
    // A balance of 500 with 40 still in flight gives 460; from 440 the step is then 4.
    targetCoins_ = spendableCoins() - pendingCoins;
    coinStep_ = (targetCoins_ - shownCoins_) / kCoinSteps;
}

void MainTopLayer::refreshLifeWithPay() {
    pulse(*lives_.icon);
}

void MainTopLayer::refreshLanguageUI() {
    fullPicture_->setSpriteFrameName(localized(kFullPicture));
}

Point MainTopLayer::getCoinPoint() const {
    return coins_.plate->convertToWorldSpace(coins_.icon->getPosition());
}

Point MainTopLayer::getLifePoint() const {
    return lives_.plate->convertToWorldSpace(lives_.icon->getPosition());
}

void MainTopLayer::setShadowLayer(bool show) {
    if (show && !shadow_) {
        const Size bar = getContentSize();
        // Hung by its top edge from the top of the bar, it covers the bar and one full screen
        // height below it.
        shadow_ = ColorLayer::create({0, 0, 0, 127}, {winSize().width, winSize().height + bar.height});
        shadow_->setIgnoreAnchorForPosition(false);
        shadow_->setAnchorPoint({0.5f, 1});
        ui::put(this, shadow_.get(), {bar.width / 2, bar.height});
    } else if (!show && shadow_) {
        shadow_->removeFromParent();
        shadow_.reset();
    }
}

void MainTopLayer::setEnable(bool enable) {
    // Two ways of pressing need switching: enabled_ for the panels, which itemAt checks, and the
    // menus for the plus buttons.
    enabled_ = enable;
    coins_.menu->setEnabled(enable);
    lives_.menu->setEnabled(enable);
}

bool MainTopLayer::checkWhetherTouchInHeartBack(const Touch& touch) const {
    return resRect({420, 0, 320, 86}, {846, 0, 541, 145}).contains(convertToNodeSpace(touch.location));
}

bool MainTopLayer::checkWhetherTouchInCoinBack(const Touch& touch) const {
    return resRect({30, 0, 320, 86}, {130, 0, 541, 145}).contains(convertToNodeSpace(touch.location));
}

std::optional<MainTopLayer::Item> MainTopLayer::itemAt(const Touch& touch) const {
    if (!enabled_) return std::nullopt;
    // The two areas don't overlap, 420 to 740 for lives and 30 to 350 for coins in the first
    // layout, so the order of these checks doesn't matter.
    if (checkWhetherTouchInHeartBack(touch)) return Item::Lives;
    if (checkWhetherTouchInCoinBack(touch)) return Item::Coins;
    return std::nullopt;
}

void MainTopLayer::setPressed(std::optional<Item> item) {
    pressed_ = item;
    lives_.plate->setScale(item == Item::Lives ? kPressedScale : 1);
    coins_.plate->setScale(item == Item::Coins ? kPressedScale : 1);
}

bool MainTopLayer::onTouchBegan(const Touch& touch) {
    setPressed(itemAt(touch));
    return pressed_.has_value();
}

void MainTopLayer::onTouchMoved(const Touch& touch) {
    // Sliding off releases the panel for good: on coming back, the item differs from the empty
    // pressed_, which is cleared again.
    if (itemAt(touch) != pressed_) setPressed(std::nullopt);
}

void MainTopLayer::onTouchEnded(const Touch& touch) {
    // Remembered before the reset. The release counts if it is still on the same panel; a bar
    // disabled meanwhile gives no item, so nothing opens.
    const std::optional<Item> item = pressed_;
    setPressed(std::nullopt);
    if (item && item == itemAt(touch)) item == Item::Lives ? addLifeMenuCallBack() : addCoinMenuCallBack();
}
