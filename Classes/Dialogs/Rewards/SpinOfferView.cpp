/*
 * Shows the state of the video offer under the wheel. A check reads the status from the saved
 * user, picks the tip, and then shows either the watch button or one face of the disabled button.
 * While the offer cools down, a timer rewrites the clock every second, and when the time is up it
 * runs the same check, which ends the timer.
 */
#include "Dialogs/Rewards/SpinOfferView.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;
using enum VideoForSpinStatus;

namespace {

// The timer is scheduled and unscheduled under this key, so start and stop must both use it.
constexpr std::string_view kCounting = "countCoolTime";

std::string frame(const std::string& name) {
    return localized("RouletteLayer/" + name + ".png");
}

std::string getTipSpriteFrameName(VideoForSpinStatus status) {
    return frame(status == NoViewsLeft ? "full_{}" : "content_{}");
}

/// Adds an icon and a caption to a button's plate, in reading order. The icon is the first child of what it returns.
Node* addFace(Node* plate, const std::string& icon, const std::string& caption) {
    // The face lies at the plate's origin, so places worked out for the plate hold for the face's
    // children too.
    Node* face = ui::put(plate, Node::create(), {0, 0});
    ui::put(face, frame(icon), shop::readingPlace(plate, 0.19f, 0.53f));
    ui::put(face, frame(caption), shop::readingPlace(plate, 0.6f, 0.53f));
    return face;
}

Node* watchPlate(const std::string& state) {
    Sprite* plate = ui::picture(frame("button_" + state));
    addFace(plate, "video_" + state, "watch_" + state + "_{}");
    return plate;
}

} // namespace

// Both buttons start hidden. Nothing but the tip shows until one of the two check methods is
// called.
SpinOfferView::SpinOfferView(Menu* menu, MenuItem::Callback onWatch) {
    const Point place = winSize().center() - Point{0, resNumber(390, 664)};
    tip_ = ui::put(this, getTipSpriteFrameName(Ready), place - Point{0, resNumber(116, 190)});
    watchButton_ = ui::put(menu, ui::button(watchPlate("on"), watchPlate("down"), std::move(onWatch)), place);
    watchButton_->setVisible(false);
    initDisableButtonSprite(place);
}

void SpinOfferView::initDisableButtonSprite(Point place) {
    disabledButton_ = ui::put(this, frame("button_disable"), place);
    disabledButton_->setVisible(false);
    loading_ = addFace(disabledButton_, "circle", "loading_{}");
    fullToday_ = addFace(disabledButton_, "video_disable", "watch_on_{}");

    coolTime_ = KRLabelSpriteFrame::create("00:00:00", "RouletteLayer/time_", "AlertLayer/RouletteLayer.pvr.ccz");
    coolTime_->setAnchorPoint(kAnchorCenter);
    coolTime_->setCharacterOffset({resNumber(-6, -10), 0});
    ui::put(disabledButton_, coolTime_.get(), disabledButton_->getContentCenter());
}

void SpinOfferView::checkButtonAndTipStatus(bool prepare) {
    const VideoForSpinStatus status = gameUser().checkStatusForVideoSpin();
    tip_->setSpriteFrameName(getTipSpriteFrameName(status));
    // When locked, only the tip has been updated; the buttons and the timer stay as they were.
    if (status == Locked) return;

    // Every part is told to show or hide on each check, so leaving a state also undoes it: going
    // from CoolingDown to Ready stops the timer.
    showVideoCanWatch(status == Ready);
    disabledButton_->setVisible(status != Ready);
    showVideoLoading(status == NoVideo);
    showVideoFullToday(status == NoViewsLeft);
    showVideoCoolTime(status == CoolingDown);
    if (status == NoVideo && prepare) KRVideoAdHelper::prepareVideos();
}

void SpinOfferView::showVideoCanWatch(bool shown) {
    watchButton_->setVisible(shown);
    // Checks can repeat in the same state, so the old motion is stopped before a new one starts.
    watchButton_->stopAllActions();
    if (shown) watchButton_->runAction(ui::breathing());
}

void SpinOfferView::showVideoLoading(bool shown) {
    loading_->setVisible(shown);
    // Relies on addFace adding the icon before the caption.
    Node* circle = loading_->getChildren().front();
    circle->stopAllActions();
    if (shown) circle->runAction(ui::spinning(4));
}

void SpinOfferView::showVideoCoolTime(bool shown) {
    coolTime_->setVisible(shown);
    shown ? startUpdateCoolTime() : stopUpdateCoolTime();
}

void SpinOfferView::stopUpdateCoolTime() {
    unschedule(kCounting);
}

void SpinOfferView::startUpdateCoolTime() {
    // Writes the time at once, so that the label does not wait for the first tick.
    coolTime_->setString(clockText(gameUser().getVideoForSpinCoolTime()));
    schedule(kCounting, 1, [this](float) { countCoolTime(); });
}

void SpinOfferView::countCoolTime() {
    // The time left is read afresh on each tick instead of being counted down here, so late ticks
    // cause no drift.
    const double left = gameUser().getVideoForSpinCoolTime();
    left > 0 ? coolTime_->setString(clockText(left)) : checkStatusPrepareIfLoading();
}
