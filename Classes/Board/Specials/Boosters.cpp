/*
 * Applies boosters to the board: some change the guide line, shooter or energy at the start,
 * others arm the ready bubble. Arming and cancelling go through the shooter's switching flag,
 * which blocks a second change until the first has ended. The magic ball's recolouring happens
 * during its landing, and changes the colours at once while the pictures follow in a wave.
 */
#include "Board/Specials/Boosters.h"

#include <algorithm>
#include <utility>

#include "Board/Board.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Rules/BoosterProps.h"
#include "Board/Visuals/Effects.h"
#include "KRKit/Resolution/KRResolutionHelper.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kLightningTutorialLevel = 17;
constexpr int kOverlayZ = 1;
constexpr float kFrameTime = 0.1f;

// Each row pairs a looping body with an overlay, given as frame name prefixes and frame counts.
// Colour props have no row, because their look is an armature.
constexpr struct {
    BubbleProps props;
    const char* body;
    int bodyFrames;
    const char* overlay;
    int overlayFrames;
} kLooks[] = {
    {BubbleProps::Energy, "bubble_energy_", 3, "nlq0", 3},
    {BubbleProps::Fire, "bubble_fire_", 8, "fire_", 3},
    {BubbleProps::Lightning, "bubble_lightning_", 4, "lightning_", 8},
    {BubbleProps::MagicBall, "bubble_magical_", 12, "magical_", 3},
};

} // namespace

void Boosters::addBoosterLook(Bubble& bubble) {
    const bool isLargeTablet =
        korvane::KRResolutionHelper::sharedResolutionHelper()->getResolutionType() == korvane::kResTablet;
    if (isLargeTablet && !bubble.has(BubbleProps::Lightning)) bubble.setScale(0.9f);
    // The tagged loop of an earlier look is stopped first, or two loops would fight over the
    // bubble's frame.
    bubble.stopActionByTag(Bubble::kBoosterLookAction);
    bubble.setSpriteFrameName(BubbleFrames::getBoosterFrame(bubble.bubbleProps));
    bubble.setOpacity(255);

    // The bubble's own picture is hidden only if the overlay could be attached; otherwise the
    // still frame set above remains visible.
    if (bubble.has(BubbleProps::Color) &&
        bubble.attach(Attachment::PropsOverlay, createLoop("ColorBubble", "ColorWait"), kOverlayZ)) {
        bubble.setOpacity(0);
    }
    for (const auto& [props, body, bodyFrames, overlay, overlayFrames] : kLooks) {
        if (!bubble.has(props)) continue;
        bubble.runAction(frameLoop(body, bodyFrames, kFrameTime), Bubble::kBoosterLookAction);
        bubble.attach(Attachment::PropsOverlay, createFrameLoop(overlay, overlayFrames, kFrameTime), kOverlayZ);
    }
}

void Boosters::beginWithBoosterEffect(BoostType boost) {
    if (boost == BoostType::LongAim) board_.guide.setIsLongLine(true);
    if (boost == BoostType::SuperShooter) board_.shooter.setIsSuperShooter(true);
    if (boost == BoostType::FullEnergy) board_.energy.startFull();
}

void Boosters::useBooster(BoostType boost) {
    Shooter& shooter = board_.shooter;
    // A tap during a switch is ignored, so the ready bubble is not handed back twice.
    if (shooter.getIsSwitchingBubbles()) return;
    shooter.setIsSwitchingBubbles(true);
    // The present ready bubble has to go back before the armed one takes its place.
    shooter.backReadyWaitBubble();
    shooter.initReadyBubble({BubbleColor::None, rules::getPropsWithBoostID(boost), PropsFrom::BoosterBar});

    // The level is tested first, so the flag is used up only on the tutorial level, and the finger
    // is shown once for each time it is set.
    if (board_.currentLevel == kLightningTutorialLevel && std::exchange(isShowLeadLight_, false)) {
        board_.hints.doFingerClickAction();
    } else {
        board_.guide.hide();
    }
}

void Boosters::cancleBooster() {
    Shooter& shooter = board_.shooter;
    board_.hints.stopFingerClickAction();
    // Past this point no switch is running, so the ready place can be emptied.
    if (shooter.getIsSwitchingBubbles()) return;
    isFreeBooster_ = false;
    shooter.removeBubble(ShooterPlace::Ready);
    // Cancelling takes one off the shot count, except in time mode.
    if (board_.delegate.getGameMode() != GameMode::Time) board_.shots.add(-1);
    board_.guide.hide();

    // The wait bubble ends the switch when it arrives. Without one, the end check refills the shooter.
    if (!shooter.getWaitBubble()) return board_.shot.bubbleAddCallBack();
    shooter.setIsSwitchingBubbles(true);
    shooter.haveWaitToReadyAfterShot();
}

void Boosters::changeBoosterLayerWhenShot(BoostType boost) {
    if (boost != BoostType::None) board_.delegate.useBoosterCallBack(boost);
}

void Boosters::changeBubbleProps(BubbleProps props) {
    if (Bubble* ready = board_.shooter.getReadyBubble()) ready->dealWithProps(props);
}

void Boosters::changeReadyBubbleProps() {
    playEffect(Sfx::AddLessQuimbs);
    Bubble* ready = board_.shooter.getReadyBubble();
    // A ready bubble that is already a colour booster keeps its look, but the sound has been
    // played either way.
    if (!ready || ready->has(BubbleProps::Color)) return;
    playClip({"PaintBubble", "PaintInfect", 1}, board_.layer, positionOf(ShooterPlace::Ready), BoardZ::kFlash);
    ready->stopReadyLightAction();
    // The plain colour is dropped before the props are set, so the bubble no longer counts as its
    // old colour.
    ready->bubbleColor = BubbleColor::None;
    ready->dealWithProps(BubbleProps::Color);
}

void Boosters::dealWithMagicalBall(Bubble& ball, int bottomLine) {
    // The index was stored at launch from the prediction. If that cell is empty by now, or holds
    // something without a plain colour, nothing is recoloured.
    const Bubble* met = board_.grid.at(ball.magicalTouchIndex);
    if (!met || !isPlainColor(met->bubbleColor)) return;
    const BubbleColor from = met->bubbleColor;
    const BubbleColor to = drawMagicColor(from);
    if (to == BubbleColor::None) return;

    const int firstCell = rules::getFirstIndexOfLine(std::max(1, bottomLine - board_.metrics.visibleRows()));
    int order = 0;
    // Going backwards from the last bubble makes the wave start at the bottom. The order grows
    // only with recoloured bubbles, so gaps cause no pause.
    for (int cell = board_.grid.getIndexOfLastBubble(); cell >= firstCell; --cell) {
        Bubble* bubble = board_.grid.at(cell);
        if (bubble && bubble->showsColor(from) && !bubble->has(BubbleProps::Fog)) recolor(*bubble, from, to, order++);
    }
}

BubbleColor Boosters::drawMagicColor(BubbleColor met) const {
    // With a single colour in play there is nothing to change to, and None makes the caller stop.
    if (board_.colors.getBubbleColors().size() == 1) return BubbleColor::None;
    const BubbleColor drawn = board_.colors.drawOtherColor(met);
    const bool isTutorial = board_.currentLevel == Hints::kMagicBallStep && board_.shot.checkWhetherTheFirstBubble();
    // On the tutorial level the first shot turns blue into yellow instead of a random colour,
    // provided another colour could be drawn at all.
    return drawn != BubbleColor::None && isTutorial && met == BubbleColor::Blue ? BubbleColor::Yellow : drawn;
}

void Boosters::recolor(Bubble& bubble, BubbleColor from, BubbleColor to, int order) {
    // The step between bubbles grows up to a cap of 0.03 seconds. Order 0 waits 0, order 2 waits
    // 0.016 * 2 = 0.032, and order 10 reaches the cap and waits 0.3 seconds.
    const float wait = std::min(0.01f + 0.003f * order, 0.03f) * order;
    // The old picture covers the new one until the bubble's turn has come. Halves do that by themselves.
    if (!bubble.is(BubbleColor::DoubleColor)) {
        if (Sprite* cover =
                addSprite(bubble, BubbleFrames::getSpriteFrameWithColor(from), bubble.getContentCenter(), 0)) {
            cover->runAction(sequence(delay(wait), scaleTo(0.01f, 1.05f),
                                      spawn(scaleTo(0.02f, 0.3f), fadeTo(0.02f, 100)), removeSelf()));
        }
    }
    // The colour changes immediately, so anything that reads it from here on sees the new one;
    // only the effect waits.
    bubble.changeColor(to);
    bubble.runAction(
        sequence(after(wait, [this, &bubble] { board_.effects.doRecolorAction(bubble); }), scaleTo(0.02f, 1)));
}
