/*
 * Shows one bubble's burst: it lowers the goal, floats the score number up, and plays the clip and
 * sound of the bubble's kind. Clips and labels are placed on the board's layer at a screen
 * position taken beforehand, not on the bubble, so they can outlast it. The numbers shown are for
 * display, and the points themselves are added by the caller. A cloud is the exception to pure
 * display, since its burst also takes it off the grid and later calls back into the cloud
 * component.
 */
#include "Board/Clearing/BurstEffects.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/ScoreLabels.h"

using namespace engine;
using namespace engine::actions;
using korvane::resPoint;

namespace {

constexpr Clip kPlainBurst{"ClearBubble", "ClearBubble", 0.4f};

/// Heard later for each bomb further down a chain.
void playBombBubbleEffect() {
    playEffect(Sfx::BombBubble);
}

// Props without a clip of their own fall back to the plain burst, so a new kind still shows
// something.
Clip clipFor(BubbleProps props) {
    switch (props) {
        case BubbleProps::Color:
            return {"ColorBubble", "ColorBomb", 0.3f};
        case BubbleProps::Fire:
            return {"Bomb", "FireBomb", 0.7f};
        case BubbleProps::MagicBall:
            return {"Bomb", "MagicalBomb", 0.5f};
        default:
            return kPlainBurst;
    }
}

} // namespace

void BurstEffects::doPlayEffectAction(Bubble& bubble, int scoreBase, int order) {
    board_.goal.lessToClearBubbleNumber(bubble);
    const Point position = board_.page.screenPositionOf(bubble);
    // Thorn bombs and clouds burst without a number. Bursts::burst likewise adds no points for a
    // thorn bomb, so the two tests should stay in step.
    if (!bubble.isThornBomb && !bubble.is(BubbleColor::Cloud)) showScore(bubble, scoreBase, position);
    playBurst(bubble, order, position);
}

void BurstEffects::showScore(const Bubble& bubble, int scoreBase, Point position) {
    const int comboTimes = board_.combo.getComboTimes();
    Node* label = createScoreLabel(rules::withComboBonus(scoreBase, comboTimes), bubble.bubbleColor);
    if (addAt(board_.layer, label, position, BoardZ::kFalling)) floatAway(*label, {0.5f, 1, 1.5f});
    // Limited to the shot bubble, so that a group shows one badge and not one for each member. A
    // combo of 1 shows none.
    if (bubble.isMovingBubble && comboTimes > 1) showComboBadge(position);
}

void BurstEffects::showComboBadge(Point position) {
    Sprite* badge = addSprite(board_.layer, "GameLayer/combo.png", position, BoardZ::kFront);
    if (!badge) return;
    // Lets the count, which is a child of the badge, fade together with it.
    badge->setCascadeOpacityEnabled(true);
    Node* times = addAt(*badge, createComboLabel(board_.combo.getComboTimes()), {badge->getContentCenter().x, 0}, 0);
    // Anchored at the middle of its top edge and placed at height 0, the count hangs just below
    // the badge.
    if (times) times->setAnchorPoint({0.5f, 1});
    floatAway(*badge, {0, 1, 1.3f});
}

// The first match wins, so the order of the tests matters: a bomb that carries Energy bursts as
// energy, without the bomb's clip or sound.
void BurstEffects::playBurst(Bubble& bubble, int order, Point position) {
    Node& layer = board_.layer;
    if (bubble.has(BubbleProps::Energy)) {
        playClip({"Bomb", "EnergyBomb", 0.5f}, layer, position, BoardZ::kShooter);
        playEffect(Sfx::EnergyBubble);
    } else if (bubble.is(BubbleColor::Bomb)) {
        playClip({"BombBubble", "BombBubble_Bomb", 0.43f}, layer, position, BoardZ::kShooter);
        // Staggers the sounds of a chain: order 0 is heard without delay, order 2 after 0.1
        // seconds.
        board_.runLater(order * 0.05f, playBombBubbleEffect);
    } else if (bubble.is(BubbleColor::LightBomb) || bubble.has(BubbleProps::Lightning)) {
        playClip({"LightBomb", "LightBomb", 0.4f}, layer, position, BoardZ::kFlash);
        board_.hints.createHelpLightShadow();
        // The shadow stays for the delay before the sweep and the sweep itself, so a change to
        // either time carries over to here.
        board_.runLater(LightBombs::kSweepDelay + LightBombs::kLineTime,
                        [this] { board_.hints.removeHelpLightShadow(); });
    } else if (bubble.is(BubbleColor::Cloud)) {
        playClip({"CloudBomb", "CloudBubble_Bomb", 0.83f}, layer, position, BoardZ::kShooter);
        board_.grid.remove(bubble);
        playEffect(Sfx::AlertShow);
        // The RefPtr keeps the cloud alive for the 0.15 seconds until the callback, as it has
        // already left the grid.
        board_.runLater(0.15f, [this, cloud = RefPtr(&bubble)] { board_.clouds.cloudBubbleBombCallBack(*cloud); });
    } else if (bubble.checkWhetherIsRocketBubble() && bubble.isRocketBomb) {
        playRocketLine(bubble, position);
    } else {
        playClip(clipFor(bubble.bubbleProps), layer, position, BoardZ::kShooter);
    }
}

void BurstEffects::playRocketLine(const Bubble& rocket, Point position) {
    static constexpr struct {
        Point phoneOffset;
        Point tabletOffset;
        float rotation;
    } kDirections[] = {
        {{-95, 0}, {-180, 0}, 180}, {{-50, 90}, {-90, 150}, -120}, {{50, 90}, {90, 150}, -60}, {{95, 0}, {180, 0}, 0}};
    constexpr Clip kLine{"ArrowBubble", "ArrowBubbleBomb", Rockets::kLineTime};

    // The row is the distance from Rocket0, so the table must keep the order of the enum. Rocket2
    // takes row 2, which moves the line by {50, 90} on a phone and turns it by -60 degrees, up and
    // to the right.
    const auto& [phone, tablet, rotation] = kDirections[toInt(rocket.bubbleColor) - toInt(BubbleColor::Rocket0)];
    if (Node* line = playClip(kLine, board_.layer, position + resPoint(phone, tablet), BoardZ::kShooter)) {
        line->setRotation(rotation);
    }
    playEffect(Sfx::CrossExplode);
}

void BurstEffects::doBubbleParticleAction(Point onPage) {
    playClip(kPlainBurst, board_.layer, board_.page.toScreen(onPage), BoardZ::kShooter);
    playEffect(Sfx::ClearBubble);
}

// The new colour is not set here. Clearing both halves and restoring full opacity leaves the
// bubble as a single, fully visible one.
void BurstEffects::doRecolorAction(Bubble& bubble) {
    doBubbleParticleAction(bubble.getPosition());
    bubble.doubleLeftColor = BubbleColor::None;
    bubble.doubleRightColor = BubbleColor::None;
    bubble.removeDoubleSprite();
    bubble.setOpacity(255);
}
