/*
 * Draws the spin button as a lock or as a wheel, and keeps wheel, badge and countdown in step with
 * the status of the video spin. checkRouletteStatus is the one place that turns a status into a
 * look; the constructor, the owner and the countdown's last tick all go through it. The list of
 * wheels doubles as the mark of an unlocked button.
 */
#include "MainMenu/Buttons/SpinButton.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/Buttons/NoticeBadge.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr std::string_view kCountingDown = "spinCountdown";

std::string remainingTime() {
    return clockText(gameUser().getVideoForSpinCoolTime());
}

Point digitSpacing() {
    const bool isSmall = KRResolutionHelper::sharedResolutionHelper()->getResolutionType() <= 1;
    return isSmall ? resPoint({{1, {-4, 0}}}) : resPoint({-5, 0}, {-5, 0});
}

} // namespace

SpinButton::SpinButton(Callback callback) : MenuItemSprite(nullptr, nullptr, nullptr, std::move(callback)) {
    const bool locked = gameUser().checkStatusForVideoSpin() == VideoForSpinStatus::Locked;
    // Called once for the normal and once for the pressed image, as a node can have just one
    // parent. An unlocked button thus ends up with two wheels, a locked one with none.
    const auto makeImage = [&]() -> Node* {
        return locked ? ui::picture("MainMenuLayer/spin_close.png") : makeWheel();
    };
    setNormalImage(makeImage());
    setSelectedImage(makeImage());
    getSelectedImage()->setScale(0.9f);
    ui::centerImages(this);
    // Has to follow the images, because an empty wheel list reads as locked.
    checkRouletteStatus();
}

// The layers are added from back to front: stand, wheel, cover. Only the middle one is remembered,
// so it alone turns.
Node* SpinButton::makeWheel() {
    Sprite* stand = ui::picture("MainMenuLayer/spin_down.png");
    wheels_.emplace_back(ui::putCentered(stand, "MainMenuLayer/spin_center.png", resNumber(5, 7)));
    ui::putCentered(stand, "MainMenuLayer/spin_up.png", resNumber(5, 7));
    return stand;
}

void SpinButton::checkRouletteStatus() {
    const VideoForSpinStatus status = gameUser().checkStatusForVideoSpin();
    // The first test holds for a button built with the lock picture, which has no wheel to turn.
    // The second leaves the look of an unlocked button as it is.
    if (isLocked() || status == VideoForSpinStatus::Locked) return;

    const bool ready = status == VideoForSpinStatus::Ready;
    setTurning(ready);
    setNoticeBadge(this, ready, resPoint({110, 100}, {180, 170}), resNumber(2, 5));
    status == VideoForSpinStatus::CoolingDown ? showCountdown() : hideCountdown();
}

void SpinButton::setTurning(bool turning) {
    for (Node* wheel : wheels_) {
        // Stopping first keeps repeated checks from stacking spins, which would make the wheel
        // turn faster each time.
        wheel->stopAllActions();
        if (turning) wheel->runAction(ui::spinning(8));
    }
}

void SpinButton::showCountdown() {
    // countdown_ tells whether the countdown is up, so repeated checks add no second plate or
    // timer.
    if (countdown_) return;
    countdownPlate_ =
        ui::put(this, "MainMenuLayer/time_bg.png", {getContentCenter().x, resNumber(20, 40)}, Node::kAboveSiblings);
    countdown_ =
        KRLabelSpriteFrame::create(remainingTime(), "FontUpdateTime/", "MainMenuLayer/Font/FontUpdateTime.pvr.ccz");
    countdown_->setCharacterOffset(digitSpacing());
    ui::put(countdownPlate_, countdown_.get(), countdownPlate_->getContentCenter() - Point{0, resNumber(4, 7)});
    schedule(kCountingDown, 1, [this](float) { refreshCountdown(); });
}

void SpinButton::hideCountdown() {
    if (!countdown_) return;
    unschedule(kCountingDown);
    countdown_.reset();
    // The digits are a child of the plate and leave with it.
    std::exchange(countdownPlate_, nullptr)->removeFromParent();
}

void SpinButton::refreshCountdown() {
    // At zero the status decides what comes next. If it is no longer CoolingDown, hideCountdown
    // stops this timer; if it still is, the timer runs on and asks again a second later.
    if (gameUser().getVideoForSpinCoolTime() <= 0) return checkRouletteStatus();
    countdown_->setString(remainingTime());
}
