/*
 * Draws the score barrels and turns the x position of a landing body into points, a light, a label
 * and a sound. One index ties this together: barrelUnder() finds it, and it picks both the value
 * in kBarrels and the light. initScoreBarrels() has to run before a barrel can light up; without
 * it the light slots are null, and bodies still score.
 */
#include "Board/Falling/Barrels.h"

#include "Board/Board.h"
#include "Board/Falling/BodySprite.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/GameAnimationCache.h"
#include "Board/Visuals/ScoreLabels.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using namespace engine::actions;
using korvane::resNumber;
using korvane::resPoint;

namespace {

struct Opening {
    float left;
    float right;
};

// Ordered left to right, which barrelUnder() and lightSprite() rely on. The openings are x ranges,
// and the light points mark where the foot of each light stands.
constexpr struct {
    int value;
    Opening phone, tablet;
    Point phoneLight, tabletLight;
    float lightScale;
} kBarrels[Barrels::kCount] = {
    {100, {0, 146}, {125, 390}, {87, 105}, {268, 124}, 0.95f},
    {500, {170, 290}, {432, 626}, {238, 90}, {527, 119}, 0.85f},
    {1000, {330, 438}, {682, 856}, {384, 95}, {768, 114}, 0.75f},
    {500, {480, 598}, {912, 1102}, {525, 90}, {1005, 119}, 0.85f},
    {100, {620, 758}, {1144, 1358}, {675, 105}, {1258, 124}, 0.9f},
};

/// The last barrel takes all that is right of its left edge, and the first whatever misses the others.
int barrelUnder(float x) {
    // Starts at 1 because barrel 0 is the fallback. Taking the phone figures as they stand, x =
    // 300 lies between 290 and 330, matches nothing and gives barrel 0, worth 100; x = 800 is past
    // 758 but still belongs to the last barrel.
    for (int barrel = 1; barrel < Barrels::kCount; ++barrel) {
        const Opening phone = kBarrels[barrel].phone;
        const Opening tablet = kBarrels[barrel].tablet;
        const bool isLast = barrel == Barrels::kCount - 1;
        if (x >= resNumber(phone.left, tablet.left) && (isLast || x <= resNumber(phone.right, tablet.right))) {
            return barrel;
        }
    }
    return 0;
}

/// The picture is wanted only once, so it is not left in the cache.
Sprite* createUncached(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    TextureCache::shared().remove(file);
    return sprite;
}

} // namespace

void Barrels::initScoreBarrels() {
    Node& layer = board_.layer;
    // Back, lights and front share one z-order here, so only the order in which they are added
    // sets them apart.
    const Point middle{board_.metrics.windowWidth / 2, 0};
    addAt(layer, createUncached("GameLayer/ScoreBarrelBehind.pvr.ccz"), middle + resPoint({0, 147}, {2, 213}),
          BoardZ::kGround);
    for (int barrel = 0; barrel < kCount; ++barrel) {
        const Point position = resPoint(kBarrels[barrel].phoneLight, kBarrels[barrel].tabletLight);
        Sprite* light = addSprite(layer, "GameLayer/score_light.png", position, BoardZ::kGround);
        if (!light) continue;
        // Anchored at the bottom centre, so the scale leaves the foot of the light where the table
        // puts it.
        light->setAnchorPoint({0.5f, 0});
        light->setScale(kBarrels[barrel].lightScale);
        light->setOpacity(0);
        lightSprite(barrel) = light;
    }
    scoreBarrelFront_ = addAt(layer, createUncached("GameLayer/ScoreBarrelFront.pvr.ccz"),
                              middle + resPoint({0, 114}, {0, 195}), BoardZ::kGround);
    // While that hint page is pending, the front stays at ground level until raiseFront() is
    // called.
    if (!board_.hints.isPagePending(Hints::kSwapStep)) raiseFront();
}

void Barrels::raiseFront() {
    if (scoreBarrelFront_) scoreBarrelFront_->setZOrder(BoardZ::kFront);
}

int Barrels::getScoreBarrelWithPosition(Point position) {
    return kBarrels[barrelUnder(position.x)].value;
}

Node* Barrels::getSpriteWithPosition(Point position) {
    return lightSprite(barrelUnder(position.x));
}

RefPtr<Node>& Barrels::lightSprite(int barrel) {
    RefPtr<Node>* const lights[kCount] = {&firstLightSprite_, &secondLightSprite_, &thirdLightSprite_,
                                          &fourthLightSprite_, &fifthLightSprite_};
    return *lights[barrel];
}

void Barrels::doBubbleScoreAction(const BodySprite& body) {
    const BubbleUserData& collected = body.userData;
    const Point position = body.getPosition();
    // For example, a body with 30 points and one doubling in a 500 barrel earns 30 + 500 * 2 =
    // 1030. The body's own points are not multiplied.
    const int points = collected.bubbleScore + getScoreBarrelWithPosition(position) * (collected.doubleTimes + 1);
    if (Node* light = getSpriteWithPosition(position)) {
        // The earlier sequence has to end first, or two fades would drive the opacity at once.
        light->stopAllActions();
        // Each body lights its barrel from dark, even while the last one's light is fading.
        light->setOpacity(0);
        light->runAction(sequence(fadeIn(0.4f), delay(0.15f), fadeOut(0.4f)));
    }
    showPoints(points, position.x);
    board_.combo.addTotalScore(points);
    if (collected.isHit) doBubbleParticle(position.x);
    playInScoreEffect();
}

void Barrels::showPoints(int points, float x) {
    Node* label = addAt(board_.layer, createBarrelLabel(points), {x, resNumber(160, 290)}, BoardZ::kFalling);
    if (!label) return;
    Action* rise = ease(Easing::ExponentialIn, moveBy(0.4f, {0, resNumber(90, 150)}));
    label->setScale(0);
    // The label lives for one second: 0.3 to grow, 0.3 to rest and 0.4 to rise. It only fades to
    // 150, so the removal at the end is what takes it off the screen.
    label->runAction(sequence(scaleTo(0.3f, 0.8f), delay(0.3f),
                              spawn(sineIn(scaleTo(0.4f, 1)), sineIn(fadeTo(0.4f, 150)), rise), removeSelf()));
}

void Barrels::doBubbleParticle(float x) {
    ParticleSystem* sparks = GameAnimationCache::sharedInstance()->createParticle(GameParticle::AddScore);
    if (addAt(board_.layer, sparks, {x, resNumber(90, 70)}, BoardZ::kFalling)) {
        sparks->runAction(sequence(delay(1.5f), removeSelf()));
    }
}

void Barrels::playInScoreEffect() {
    constexpr double kQuietSeconds = 0.2;
    const double now = Clock::now();
    // Bodies landing close together share one sound. The time is stored only when a sound plays,
    // so a steady stream is still heard, and the absolute value keeps a clock that jumps back from
    // silencing the barrels for long.
    if (std::abs(now - lastSoundTime_) < kQuietSeconds) return;
    lastSoundTime_ = now;
    playEffect(Sfx::InScoreBall);
}
