/*
 * Gives coins for a watched shop video and plays a gift box opening around the amount. The first
 * amount is granted during init, the second when reloadAlert is called; both go through grant,
 * which saves the coins before the openGift and showCoin animation starts, so leaving early loses
 * nothing. watchMore and startVideo ask for another video with the buttons locked, and a dismissal
 * or reloadAlert unlocks them. close tells the delegate which claim was made.
 */
#include "Dialogs/Shop/ShopVideoBonusAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;
using enum KRLanguageType;

namespace {

// The second amount is what is left of kTotalCoins, so a first amount of 6 makes it 14 and one of
// 10 makes it 10.
constexpr int kFewestFirstCoins = 6;
constexpr int kMostFirstCoins = 10;
// Shared by the delayed start and the opening sequence, so a new grant can stop whichever of them
// is still running.
constexpr int kOpeningTag = 1;

void report(const std::string& what) {
    KRUmengHelper::event("ShopVideoBonus", {{"ShopVideo", what}});
}

std::string frame(const std::string& name) {
    return localized("ShopVideoBonusLayer/" + name + ".png");
}

bool offersSecondVideo() {
    return gameUser().getWatchShopVieoTimes() < 2;
}

Point claimPlace() {
    return offersSecondVideo() ? resPoint({202, 120}, {350, 183}) : resPoint({363, 120}, {623, 183});
}

} // namespace

ShopVideoBonusAlert* ShopVideoBonusAlert::create() {
    return engine::create<ShopVideoBonusAlert>(&ShopVideoBonusAlert::init);
}

bool ShopVideoBonusAlert::init() {
    if (!KRAlertBase::init()) return false;
    loadResources();

    panel_ = ui::put(contentNode_, ui::panel(art_.texture(shop::kSmallPanel)), {0, 0}, 1);
    const float middle = panel_->getContentCenter().x;
    ui::addTitlePlate(panel_, frame("title_{}"), resPoint({360, 590}, {598, 1013}));
    ui::put(panel_, frame("back"), {middle, resNumber(355, 610)});
    ui::put(panel_, frame("content_{}"), {middle, resNumber(480, 832)});
    addButtons();

    firstAmount_ = KRRandomHelper::randomIntBetween(kFewestFirstCoins, kMostFirstCoins + 1);
    grant(firstAmount_);
    return true;
}

void ShopVideoBonusAlert::loadResources() {
    art_.addSheet("AlertLayer/ShopVideoBonusLayer.plist");
    art_.addArmature("GameAnimation/ShopVideoGift/ShopVideoGift.ExportJson");
}

void ShopVideoBonusAlert::addButtons() {
    buttons_ = ui::putMenu(panel_, Menu::create(), 1);
    buttons_->setTouchPriority(alertTouchPriority() - 1);
    buttons_->setEnabled(false);

    const auto onClaim = [this](MenuItem*) {
        playEffect(Sfx::Button);
        close();
    };
    claimButton_ = ui::captionedButton({"AlertButton/exitbutton_on.png", "AlertButton/exitbutton_down.png"},
                                       {frame("claim_on_{}"), frame("claim_down_{}")},
                                       resNumber(5, byLanguage(6.0f, {{Russian, 10}})), onClaim);
    ui::put(buttons_, claimButton_.get(), claimPlace());
    if (offersSecondVideo()) addWatchButton();
    // The cross claims as well: the coins are credited already, and close still has to tell the
    // delegate.
    buttons_->addChild(ui::closeButton(panel_, onClaim));
}

void ShopVideoBonusAlert::addWatchButton() {
    watchButton_ = ui::captionedButton({frame("watch_button_on"), frame("watch_button_down")},
                                       {frame("watch_on_{}"), frame("watch_down_{}")},
                                       byLanguage(resNumber(5, 6), {{Russian, 0}}), [this](MenuItem*) { watchMore(); });
    ui::put(buttons_, watchButton_.get(), resPoint({514, 120}, {905, 183}));

    Sprite* loading = ui::picture(frame("watch_button_disable"));
    const float line = loading->getContentCenter().y;
    const float usual = resNumber(55, 110);
    const float early = resNumber(50, 110);
    const float circleX = byLanguage(resNumber(60, 120), {{Chinese, usual},
                                                          {TraditionalChinese, usual},
                                                          {Russian, usual},
                                                          {Spanish, usual},
                                                          {Arabic, resNumber(250, 394)},
                                                          {Portuguese, early},
                                                          {French, early},
                                                          {Italian, early}});
    circle_ = ui::put(loading, frame("circle"), {circleX, line});
    ui::put(loading, frame("loading_{}"), {byLanguage(resNumber(178, 297), {{Arabic, resNumber(120, 207)}}), line});
    // The picture with the circle and its caption is the button's disabled look, so disabling the
    // button is enough to show it.
    watchButton_->setDisabledImage(loading);

    if (KRVideoAdHelper::isVideoAdAvailable()) {
        report("ShowWatchMore");
    } else {
        showLoading();
    }
}

void ShopVideoBonusAlert::onEnter() {
    KRAlertBase::onEnter();
    observe(kNotificationVideoAdsDidCache, [this](Object*) { videoAdsDidCache(); });
    observe(kNotificationVideoAdsDidDismiss, [this](Object*) { stopWaitingForVideo(); });
}

void ShopVideoBonusAlert::onExit() {
    stopObservingAll();
    KRAlertBase::onExit();
}

void ShopVideoBonusAlert::didShow() {
    KRAlertBase::didShow();
    buttons_->setEnabled(true);
    report("Display");
}

void ShopVideoBonusAlert::reloadAlert() {
    // Unlocking comes first, so that a repeated call still frees the buttons even though it grants
    // nothing.
    stopWaitingForVideo();
    // The second amount doubles as the flag: the first stays well below twenty, so this one is
    // above zero once granted.
    if (secondAmount_ > 0) return;
    secondAmount_ = kTotalCoins - firstAmount_;
    grant(secondAmount_);

    // claimPlace reads the count of watched videos again, so the button moves to the middle if
    // that has reached two by now.
    claimButton_->setPosition(claimPlace());
    if (!watchButton_) return;
    watchButton_->setVisible(false);
    circle_->stopAllActions();
}

void ShopVideoBonusAlert::grant(int coins) {
    gameUser().addCoin(coins);
    DataSource::saveDataSource();
    // A first box still opening would otherwise go on to show the first amount over the second.
    stopActionByTag(kOpeningTag);
    runAction(after(0.1f, [this, coins] { openGift(coins); }), kOpeningTag);
}

void ShopVideoBonusAlert::openGift(int coins) {
    if (!gift_) {
        gift_ = Armature::create("ShopVideoGift");
        // Without the animation the amount is still shown, at once and with no box; gift_ stays
        // null, so the next grant tries again.
        if (!gift_) return showCoin(coins);
        ui::put(panel_, gift_.get(), resPoint({363, 308}, {623, 550}));
    }
    gift_->stopAnimation();
    // On the second opening the old coin and number vanish until showCoin fades them back in with
    // the new amount. The two are created together, so checking the coin is enough.
    if (coin_) {
        for (Node* node : std::initializer_list<Node*>{coin_, amountLabel_}) {
            node->stopAllActions();
            node->setOpacity(0);
        }
    }
    // Counted from the grant, with its own delay of 0.1 seconds: the box opens at 0.2, the amount
    // appears at 1.4 and the idle loop starts at 2.9.
    runAction(
        sequence(after(0.1f, [this] { gift_->playOnce("GiftOpen"); }), after(1.2f, [this, coins] { showCoin(coins); }),
                 after(1.5f, [this] { gift_->playLoop("GiftShown"); })),
        kOpeningTag);
}

void ShopVideoBonusAlert::showCoin(int coins) {
    playEffect(Sfx::NewPoint);
    if (!coin_) {
        coin_ = ui::put(panel_, frame("coin"), resPoint({363, 385}, {623, 700}));
        amountLabel_ = KRLabelSpriteFrame::create("", "ShopVideoBonusLayer/", "AlertLayer/ShopVideoBonusLayer.pvr.ccz");
        amountLabel_->setAnchorPoint({0, 0.5f});
        ui::put(panel_, amountLabel_.get(), resPoint({405, 385}, {735, 700}));
    }
    amountLabel_->setString(std::to_string(coins));
    for (Node* node : std::initializer_list<Node*>{coin_, amountLabel_}) {
        node->setOpacity(0);
        node->runAction(fadeTo(0.2f, 255));
    }
}

Point ShopVideoBonusAlert::getShowCoinPoint() const {
    // The coin doesn't exist until showCoin has run; a claim made before that sends the flying
    // coins off from the middle of the screen.
    return coin_ ? panel_->convertToWorldSpace(coin_->getPosition()) : winSize().center();
}

void ShopVideoBonusAlert::watchMore() {
    playEffect(Sfx::Button);
    waitingForVideo_ = true;
    buttons_->setEnabled(false);
    // The first claim is sent here because close will send the second one if another amount is
    // granted; the flag keeps close from sending the first again if it isn't.
    if (!std::exchange(firstReported_, true)) send(kFirstClaim);
    runAction(after(0.5f, [this] { startVideo(); }));
}

void ShopVideoBonusAlert::startVideo() {
    // On success the buttons stay locked until the dismissal or reloadAlert. On failure they are
    // unlocked here, since there is no video to be dismissed.
    if (KRVideoAdHelper::showVideoAd()) return report("ClickWatchMore");
    stopWaitingForVideo();
    if (!KRVideoAdHelper::isVideoAdAvailable()) showLoading();
}

void ShopVideoBonusAlert::stopWaitingForVideo() {
    // The first video's dismissal arrives while the dialog is still popping up, and must not wake its buttons.
    if (std::exchange(waitingForVideo_, false)) buttons_->setEnabled(true);
}

void ShopVideoBonusAlert::showLoading() {
    watchButton_->setEnabled(false);
    circle_->stopAllActions();
    circle_->runAction(ui::spinning(2));
    report("ShowLoading");
}

void ShopVideoBonusAlert::videoAdsDidCache() {
    if (!watchButton_ || !watchButton_->isVisible()) return;
    circle_->stopAllActions();
    watchButton_->setEnabled(true);
}

bool ShopVideoBonusAlert::keyBackPressed() {
    // Taken even while the buttons wait, for the pop-up or for the second video: a key passed on would close the coin
    // shop underneath, and only the shop hears that the second video was watched.
    if (buttons_->isEnabled()) close();
    return true;
}

void ShopVideoBonusAlert::close() {
    // A second tap or the back key now finds the buttons locked and can't claim again.
    buttons_->setEnabled(false);
    if (secondAmount_ > 0) {
        send(kSecondClaim);
        report(format("ClaimRewards_2_Coins:%d", secondAmount_));
    } else {
        if (!firstReported_) send(kFirstClaim);
        report(format("ClaimRewards_1_Coins:%d", firstAmount_));
    }
    dismiss();
}

void ShopVideoBonusAlert::send(Code code) {
    if (getDelegate()) getDelegate()->alertBaseDidPressMenuItem(this, code);
}
