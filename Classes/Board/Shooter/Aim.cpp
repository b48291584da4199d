/*
 * Turns touches into a guide line, a shot or a swap of the shooter's bubbles. A press and the
 * moves after it go through setDirection, which stores the angle as the rotation of the guide's
 * arrow; the release reads that rotation back instead of measuring the touch again. A touch that
 * begins and ends on the shooter fires nothing, because its swap was already handled at the press.
 */
#include "Board/Shooter/Aim.h"

#include <cmath>
#include <numbers>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;

namespace {

bool isOnShooter(Point touch) {
    return korvane::resRect({304, 198, 172, 182}, {635, 311, 286, 300}).contains(touch);
}

float noShotLine() {
    return std::trunc(phoneOrTablet(266, 287));
}

} // namespace

bool Aim::isShooterArmed() const {
    return board_.shooter.getIsReady() && !board_.shooter.isShotLocked() && !board_.shot.getMovingBubble() &&
           board_.flow.isPlaying();
}

// Asked when a touch begins. A drag under way is held only to isShooterArmed and, at its release,
// to a grid that still has bubbles; isBusy is not asked again.
bool Aim::canAim() const {
    return !board_.isBusy() && !board_.grid.empty() && isShooterArmed() && !board_.shooter.isEnergyShotDue();
}

// After a press on the shooter, sliding off it starts to aim, and sliding back before letting go
// gives up the shot.
bool Aim::isSwapTap(Point touch) const {
    return isTouchBegan_ && isOnShooter(touch);
}

bool Aim::touchBegan(Point touch) {
    // Before the shooter is ready a touch is taken so that its release can hurry the intro on.
    if (!canAim()) return !board_.isBusy() && !board_.shooter.getIsReady();

    board_.hints.stopFingerClickAction();
    const float top = board_.metrics.windowHeight - korvane::resInt(92, 187);
    if (touch.y >= top || touch.y <= phoneOrTablet(57.5f, 72.5f)) return false;

    board_.hints.noteTouch();
    board_.delegate.doGameLayerAction(GameLayerAction::TouchAccepted);
    if (isOnShooter(touch)) {
        if (!tapShooter()) return false;
        isTouchBegan_ = true;
    } else if (const auto angle = setDirection(touch)) {
        board_.guide.changeDirectLineSprite(true, *angle);
    }
    isTouching_ = true;
    isTouchAccepted_ = true;
    return true;
}

bool Aim::tapShooter() {
    Shooter& shooter = board_.shooter;
    const Bubble* ready = shooter.getReadyBubble();
    if (!ready || !shooter.getWaitBubble() || shooter.getIsSwitchingBubbles()) return true;
    if (board_.shots.getBubbleTimeNumber() == 1) return true;
    // The returns above accept the touch without a swap. This one refuses it, before touchBegan
    // has set any of its flags.
    if (ready->propsFrom == PropsFrom::BoosterBar &&
        !ready->has(BubbleProps::None, BubbleProps::Fog, BubbleProps::Energy)) {
        return false;
    }
    shooter.switchReadyWaitBubble();
    playEffect(Sfx::ChangeBubble);
    return true;
}

void Aim::touchMoved(Point touch) {
    if (!isShooterArmed()) return;
    const auto angle = board_.shooter.getIsSwitchingBubbles() ? std::nullopt : setDirection(touch);
    board_.guide.changeDirectLineSprite(angle && !isSwapTap(touch), angle.value_or(0));
}

void Aim::touchEnded(Point touch) {
    if (!board_.grid.empty() && isShooterArmed() && isTouchAccepted_) {
        release(touch);
    } else {
        if (board_.guide.isShown()) board_.guide.hide();
        if (!board_.page.cutIntroShort()) board_.delegate.doGameLayerAction(GameLayerAction::SkipBoosterShow);
    }
    // Cleared only after release, which still needs it for isSwapTap.
    isTouchBegan_ = false;
    isTouching_ = false;
    board_.hints.resetIdleTime();
}

void Aim::touchCancelled(Point touch) {
    touchEnded(touch);
    board_.shooter.setShotLocked(false);
    board_.rings.cancelTurn();
}

std::optional<float> Aim::setDirection(Point touch) {
    if (touch.y < noShotLine()) board_.guide.setDirectRotation(0);
    // Exactly on the line the arrow keeps its rotation and no angle is given, yet release does
    // fire from there, with the rotation left from before.
    if (touch.y <= noShotLine() || board_.shooter.isShotLocked()) return std::nullopt;
    const rules::Vec2 pivot = board_.metrics.pivot;
    // A touch 100 to the right of the pivot and 100 above it has a slant of 1, which gives 45
    // degrees.
    const double slant = static_cast<double>(touch.x - pivot.x) / (touch.y - pivot.y);
    const auto angle = static_cast<float>(std::atan(slant) * 180 / std::numbers::pi);
    board_.guide.setDirectRotation(angle);
    return angle;
}

void Aim::release(Point touch) {
    GuideLine& guide = board_.guide;
    const float angle = guide.getDirectRotation();
    // The page may have moved since the finger last did.
    if (guide.isShown()) guide.changeDirectLineSprite(true, angle);
    // Copied before hide, which empties the guide's own prediction. The angle is read early for
    // the same reason, as the rotation goes back to 0 below.
    const rules::Prediction prediction = guide.getPrediction();
    guide.hide();
    guide.setDirectRotation(0);
    if (touch.y >= noShotLine() && !isSwapTap(touch)) board_.shot.fire(angle, prediction);
}
