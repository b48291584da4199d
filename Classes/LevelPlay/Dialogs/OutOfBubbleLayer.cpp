/*
 * Offers to play on for coins, for a watched video, or free the first time. Init builds the panel
 * with its menus off and drops it in; once it has landed, showActionCallBack raises the coin bar,
 * sends DidShow and turns the menus on. A payment or the free turn ends in playOn, and so does a
 * completed video, with another code, while the close button moves the panel out and sends GiveUp.
 * Each of these endings sets finished_, after which setMenuTouchEnable can no longer turn the
 * menus on. A saved flag, read by checkWhetherNeedHelp, decides whether this is the free turn.
 */
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Clock.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kCoinBarZ = -1;
// Lies above the ribbon, which is at 0, and below panelMenu_ at 2, so the tutorial's shadow
// darkens the panel but not the play-on button.
constexpr int kHelpShadowZ = 1;
constexpr int kMenuZ = 2;

const char* backgroundFile(bool withVideo, bool hard) {
    if (withVideo) return hard ? "AlertLayer/OutOfBubbleVideoBgHard.pvr.ccz" : "AlertLayer/OutOfBubbleVideoBg.pvr.ccz";
    return hard ? "AlertLayer/OutOfBubbleAlertBg_Hard.pvr.ccz" : "AlertLayer/OutOfBubbleAlertBg.pvr.ccz";
}

// Half a panel above the top edge, for a panel placed by its middle: with a window 1000 high and a
// panel 600 high the middle is at 1300, and the lower edge just touches the window.
Point aboveWindow(const Node* panel) {
    return {winSize().width / 2, winSize().height + panel->getContentSize().height / 2};
}

} // namespace

OutOfBubbleLayer* OutOfBubbleLayer::createWithLevelDelegate(int level, bool soClose, int soCloseCount,
                                                            AlertInfoDelegate* delegate, bool withVideo) {
    return engine::create<OutOfBubbleLayer>(&OutOfBubbleLayer::initWithLevelDelegate, level, soClose, soCloseCount,
                                            delegate, withVideo);
}

bool OutOfBubbleLayer::initWithLevelDelegate(int level, bool soClose, int soCloseCount, AlertInfoDelegate* delegate,
                                             bool withVideo) {
    if (!initWithDelegate(delegate)) return false;
    const LevelCfg* config = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level);
    level_ = level;
    message_ = {config->getGameMode(), config->getIsHardMode(), soClose, soCloseCount};
    // The free first turn never offers a video, whatever the caller asked for. This is settled
    // before initLayer, which chooses the background and layout by it.
    withVideo_ = withVideo && !checkWhetherNeedHelp();

    loadResources();
    // In the tutorial this shadow is left out; createShadowLayer puts one on the panel after it
    // has landed.
    if (!checkWhetherNeedHelp()) {
        setShowShadowLayer(true);
        ui::fadeShadowIn(getShadowLayer(), 178);
    }
    initLayer();
    return true;
}

// The saved flag means that the free turn has been used, hence the negation. The answer changes as
// soon as menuItemCallBack sets the flag.
bool OutOfBubbleLayer::checkWhetherNeedHelp() {
    return !gameUser().getIsFailedBuyBoostsHelp();
}

void OutOfBubbleLayer::onEnter() {
    LevelAlert::onEnter();
    // Turns on again what watchVideoCallBack turned off. If the completed video has already ended
    // the dialog, finished_ keeps the menus off.
    observe(kNotificationVideoAdsDidDismiss, [this](Object*) { setMenuTouchEnable(true); });
    // While the coin shop is open, a completed video is the shop's.
    observe(kNotificationVideoAdsCompleted, [this](Object*) {
        if (!scene_->whetherHaveBuyCoin()) videoAdsDidCompleted();
    });
}

void OutOfBubbleLayer::onExit() {
    stopObservingAll();
    LevelAlert::onExit();
}

void OutOfBubbleLayer::update(float) {
    // The balance is read anew on each call, so coins bought in the shop show up without any
    // message to this dialog. The label starts out empty and gets its first number here.
    coinLabel_->setString(std::to_string(gameUser().getCoin()));
}

void OutOfBubbleLayer::loadResources() {
    art_.addSheet("AlertLayer/OutOfBubbleLayer.plist");
    art_.addSheet("AlertLayer/OutOfBubbleButtonLayer.plist");
    art_.addSheet("AlertLayer/OutOfBubbleTitleLayer.plist");
    art_.addSheet("AlertLayer/HeartBarLayer.plist");
    if (message_.hard) {
        art_.addSheet("AlertLayer/AlertButtonHard.plist");
        art_.addSheet("AlertLayer/OutOfBubbleLayerHard.plist");
    }
    // The bitmap font is left out for Arabic.
    if (!ui::isArabic()) art_.texture(ui::fontTexture(ui::missionsFont()));
}

void OutOfBubbleLayer::initLayer() {
    initPanel(backgroundFile(withVideo_, message_.hard), kMenuZ);
    initCoinLayer();
    withVideo_ ? initPlayOnWithVideoLayer() : initPlayOnLayer();
    addCloseButton();
    // Must follow the building of panelMenu_, coinMenu_ and closeMenu_, because it goes through
    // all three. They stay off until the panel has landed.
    setMenuTouchEnable(false);
    report("Display");
    dropIn();
}

void OutOfBubbleLayer::initCoinLayer() {
    // It waits behind the top of the panel until that has landed.
    const Size panel = getPanel()->getContentSize();
    const char* frame = message_.hard ? "HeartBarLayer/message_bottom_hard.png" : "HeartBarLayer/message_bottom.png";
    // Starts 80 below the panel's top on a phone, where the negative z order hides it behind the
    // panel.
    coinBar_ = ui::put(getPanel(), frame, {panel.width / 2, panel.height - resNumber(80, 137)}, kCoinBarZ);
    const Size bar = coinBar_->getContentSize();
    const float inset = resNumber(36, 62);
    ui::put(coinBar_, "HeartBarLayer/coin_icon.png", {inset, bar.height / 2});

    coinLabel_ = KRLabelSpriteFrame::create("", "HeartBarLayer/number_", "AlertLayer/HeartBarLayer.pvr.ccz");
    coinLabel_->setCharacterOffset({resNumber(-5, -3), 0});
    coinLabel_->setAnchorPoint(kAnchorCenter);
    ui::put(coinBar_, coinLabel_.get(), bar.center());

    coinMenu_ = ui::putMenu(coinBar_, AlertInfoMenu::create());
    auto* plus =
        ui::button("HeartBarLayer/add_on.png", "HeartBarLayer/add_down.png", [this](MenuItem*) { buyCoinCallBack(); });
    ui::put(coinMenu_, plus, {bar.width - inset, bar.height / 2});
}

void OutOfBubbleLayer::initPlayOnLayer() {
    // The button stands where the tutorial's page expects it.
    addOffer(centered(396, 677), centered(268, 458));
}

void OutOfBubbleLayer::initPlayOnWithVideoLayer() {
    addOffer(centered(452, 773), centered(290, 496));
    addVideoButton();
}

// Shared by both layouts, which differ only in the heights they pass and in the video button.
void OutOfBubbleLayer::addOffer(Point content, Point button) {
    addRibbon(message_.getTitleSpriteName(), resNumber(10, 20), 0, message_.hard);
    ui::put(getPanel(), message_.initOutOfBubbleContent(), content);
    playOnButton_ = ui::button(playOnPicture(false), playOnPicture(true), [this](MenuItem*) { menuItemCallBack(); });
    ui::put(panelMenu_, playOnButton_.get(), button);
}

std::string OutOfBubbleLayer::getPlayOnNormalSpriteName() {
    return "OutOfBubbleButtonLayer/playon_on_pay.png";
}

std::string OutOfBubbleLayer::getPlayOnSelectedSpriteName() {
    return "OutOfBubbleButtonLayer/playon_down_pay.png";
}

// Draws one state of the button: a caption in the middle, a bubble at one end and the price at the
// other. It asks for the tutorial state while the button is built, so the picture does not change
// later.
Node* OutOfBubbleLayer::playOnPicture(bool pressed) const {
    const std::string state = pressed ? "down" : "on";
    const std::string icon = pressed ? "_selected.png" : "_normal.png";
    const std::string sheet = "OutOfBubbleButtonLayer/";
    Sprite* base = ui::picture(pressed ? getPlayOnSelectedSpriteName() : getPlayOnNormalSpriteName());
    const float raise = resNumber(6, 8);
    ui::putCentered(base, localized("OutOfBubbleLayer/playon_content_" + state + "_{}.png"), raise);

    const Point middle = base->getContentCenter() + Point{0, raise};
    // The way from the middle to the price. On a phone, a base 400 wide has its middle at 200, so
    // this is 140: the bubble stands at 60 and the price at 340. For Arabic the sign turns and the
    // two change places.
    const Point toEnd{(middle.x - resNumber(60, 103)) * (ui::isArabic() ? -1.0f : 1.0f), 0};
    const std::string price = checkWhetherNeedHelp() ? localized("free_" + state + "_{}.png") : "coin" + icon;
    ui::put(base, sheet + "bubble" + icon, middle - toEnd);
    ui::put(base, sheet + price, middle + toEnd);
    return base;
}

void OutOfBubbleLayer::addVideoButton() {
    const std::string ending = ui::isArabic() ? "_video_ar.png" : "_video.png";
    auto* video = ui::captionedButton(
        {"OutOfBubbleButtonLayer/playon_on" + ending, "OutOfBubbleButtonLayer/playon_down" + ending},
        {localized("OutOfBubbleLayer/playon_video_on_{}.png"), localized("OutOfBubbleLayer/playon_video_down_{}.png")},
        resNumber(6, 8), [this](MenuItem*) { watchVideoCallBack(); });
    ui::put(panelMenu_, video, centered(140, 240));
}

void OutOfBubbleLayer::addCloseButton() {
    closeMenu_ = ui::putMenu(getPanel(), AlertInfoMenu::create());
    auto* close = ui::closeButton(getPanel(), [this](MenuItem*) { exitItemCallBack(); });
    const Size panel = getPanel()->getContentSize();
    const Size button = close->getContentSize();
    // The button's right edge lines up with the panel's, and a quarter of its height stands out
    // above the top: 20 for a button 80 high.
    ui::put(closeMenu_, close, {panel.width - button.width / 2, panel.height - button.height / 4});
}

void OutOfBubbleLayer::dropIn() {
    const Point lift{0, resNumber({{kResSmallPhone, 15}, {kResSmallTablet, 30}})};
    const Point middle = winSize().center();
    getPanel()->setPosition(aboveWindow(getPanel()));
    // The panel first draws back upwards by lift, then falls to lift below the middle and settles
    // there from below. That takes half a second in all, and only then does the callback run.
    getPanel()->runAction(sequence(moveBy(0.1f, lift), sineInOut(moveTo(0.25f, middle - lift)),
                                   sineInOut(moveTo(0.15f, middle)), call([this] { showActionCallBack(); })));
}

void OutOfBubbleLayer::showActionCallBack() {
    // On a phone this takes the bar from 80 below the panel's top to 85 above it.
    coinBar_->runAction(sineOut(moveBy(0.5f, {0, resNumber(165, 282)})));
    if (checkWhetherNeedHelp()) createShadowLayer();
    send(toInt(Code::DidShow));
    playButtonShowCallBack();
}

void OutOfBubbleLayer::playButtonShowCallBack() {
    playOnButton_->runAction(ui::breathing());
    setMenuTouchEnable(true);
}

void OutOfBubbleLayer::createShadowLayer() {
    auto* shadow = ColorLayer::create({0, 0, 0, 0});
    // With the anchor in use, the position given below is where the layer's middle goes; otherwise
    // it would place a corner.
    shadow->setIgnoreAnchorForPosition(false);
    ui::fadeShadowIn(ui::put(getPanel(), shadow, getPanel()->getContentCenter(), kHelpShadowZ));
}

Action* OutOfBubbleLayer::scaleAction() {
    return ease(Easing::ElasticOut, sequence(scaleTo(0.6f, 1.15f, 1.2f), scaleTo(0.4f, 0.9f, 1.15f), scaleTo(0.2f, 1)));
}

void OutOfBubbleLayer::setMenuTouchEnable(bool enable) {
    // finished_ outweighs the argument, so a late request to enable, such as the one after a video
    // is dismissed, changes nothing once the player has chosen.
    for (Menu* menu : {panelMenu_.get(), coinMenu_.get(), closeMenu_.get()}) menu->setEnabled(enable && !finished_);
}

void OutOfBubbleLayer::menuItemCallBack() {
    playEffect(Sfx::Button);
    // The free turn takes no coins and reports no purchase. The flag is saved at once, so the next
    // offer has its price.
    if (checkWhetherNeedHelp()) {
        gameUser().setIsFailedBuyBoostsHelp(true);
        DataSource::saveDataSource();
    } else if (gameUser().getCoin() < kPrice) {
        // Unlike the plus button this leaves the menus on: the coin shop covers them.
        send(toInt(Code::NeedCoins));
        return;
    } else {
        // Playing on is used up the moment it is bought, so analytics get both a purchase and a
        // use of one piece.
        KRUmengHelper::buy("PlayOn", kPrice, 1);
        KRUmengHelper::use("PlayOn", kPrice, 1);
        report("PlayOn");
        gameUser().useCoin(kPrice);
    }
    playOn(Code::PlayOn);
}

void OutOfBubbleLayer::buyCoinCallBack() {
    // Comes before the message, so a second press cannot ask for the shop again.
    setMenuTouchEnable(false);
    send(toInt(Code::NeedCoins));
}

void OutOfBubbleLayer::watchVideoCallBack() {
    playEffect(Sfx::Button);
    report("PlayOnVideo");
    setMenuTouchEnable(false);
    // A false result means that no video starts, so the menus come back at once. Otherwise they
    // wait for the notification that the video was dismissed.
    if (!KRVideoAdHelper::showVideoAd()) setMenuTouchEnable(true);
}

void OutOfBubbleLayer::videoAdsDidCompleted() {
    // A completion that arrives after the player has paid or given up is neither counted nor
    // answered with a second code.
    if (finished_) return;
    // Stores the raised count of videos watched for playing on, together with the present time.
    gameUser().resetInfoForVideoPlayOn(gameUser().getWatchVideoForPlayOnTimes() + 1, Clock::now());
    removeBackCallBack();
}

void OutOfBubbleLayer::removeBackCallBack() {
    playOn(Code::PlayOnForVideo);
}

void OutOfBubbleLayer::playOn(Code code) {
    // Set before anything else, so that no later call can turn the menus on while the dialog
    // leaves.
    finished_ = true;
    setMenuTouchEnable(false);
    dismissWithClickedMenuItemTag(toInt(code));
}

void OutOfBubbleLayer::exitItemCallBack(Object*) {
    // The menu's state stands for the whole dialog: a call that does not come from the button is
    // ignored too while the panel drops in, a video is being shown or an ending is under way.
    if (!closeMenu_->isEnabled()) return;
    playEffect(Sfx::Button);
    finished_ = true;
    setMenuTouchEnable(false);
    // The panel dips 40 below the middle and then leaves through the top, 0.4 seconds in all.
    // GiveUp follows after 0.5 seconds, when the panel is out of sight.
    getPanel()->runAction(sequence(sineOut(moveTo(0.15f, winSize().center() - Point{0, 40})),
                                   sineIn(moveTo(0.25f, aboveWindow(getPanel())))));
    runAction(after(0.5f, [this] { moveOutActionCallBack(); }));
}

void OutOfBubbleLayer::moveOutActionCallBack() {
    send(toInt(Code::GiveUp));
}

void OutOfBubbleLayer::report(const std::string& action) const {
    // A close miss gets keys of its own: Display becomes DisplayClose, with a value such as
    // Level_12.
    KRUmengHelper::event("OutOfBubble", {{message_.soClose ? action + "Close" : action, levelName(level_)}});
}
