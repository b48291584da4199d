/*
 * Draws the energy meter and keeps its level. addEnergyBar climbs one level and starts each extra
 * as its level is reached, fullSlotSprite goes straight to the full state, and lessEnergyBar takes
 * everything back. setEnerygyLevel changes only the number; the bar follows at the next moveBar.
 */
#include "Board/Visuals/EnergySlotSprite.h"

#include "Board/Visuals/Effects.h"
#include "engine/render/ProgressBar.h"

using namespace engine;
using namespace engine::actions;
using korvane::resInt;

namespace {

constexpr int kGlowLevel = 5;
constexpr int kPulseLevel = 6;
constexpr int kPulseAction = 1;

} // namespace

EnergySlotSprite* EnergySlotSprite::createWithDelegate(EnergySlotDelegate* delegate) {
    return engine::create<EnergySlotSprite>(&EnergySlotSprite::initWithDelegate, delegate);
}

bool EnergySlotSprite::initWithDelegate(EnergySlotDelegate* delegate) {
    if (!setSpriteFrameName("GameLayer/energy_bar_bg.png")) return false;
    delegate_ = delegate;
    bar_ = ProgressBar::create(Sprite::createWithSpriteFrameName("GameLayer/energy_bar.png"));
    if (addAt(*this, bar_, Point(getContentCenter().x, resInt(8, 10)), 1)) {
        // Anchor and midpoint lie on the bottom edge and only the height changes, so the bar grows
        // upwards from its foot.
        bar_->setAnchorPoint({0.5f, 0});
        bar_->setMidpoint({0.5f, 0});
        bar_->setBarChangeRate({0, 1});
    }
    return true;
}

float EnergySlotSprite::getPercentWithLevel(int level) {
    // The steps are uneven. Level 5 gives kPercents[4], about 48, and a level outside 1 to 8 gives
    // 0.
    static constexpr float kPercents[kFullLevel] = {14.349776f, 22.869955f, 31.838566f, 39.910313f,
                                                    47.982063f, 56.502239f, 65.470848f, 100};
    return level < 1 || level > kFullLevel ? 0 : kPercents[level - 1];
}

void EnergySlotSprite::addEnergyBar() {
    // A full meter stops here, so further energy doesn't call the delegate again.
    if (enerygyLevel_ >= kFullLevel) return;
    ++enerygyLevel_;
    moveBar();
    if (enerygyLevel_ == kGlowLevel) doLightAction();
    if (enerygyLevel_ == kPulseLevel) doFocusAction(true);
    if (enerygyLevel_ == kFullLevel) showEnergyBubble();
}

void EnergySlotSprite::lessEnergyBar() {
    enerygyLevel_ = 0;
    doFocusAction(false);
    discard(light_);
    discard(energyBubble_);
    moveBar();
}

void EnergySlotSprite::fullSlotSprite() {
    enerygyLevel_ = kFullLevel;
    if (bar_) bar_->setPercentage(100);
    doLightAction();
    doFocusAction(true);
    showEnergyBubble();
}

void EnergySlotSprite::moveBar() {
    if (!bar_) return;
    // A step still under way is dropped, or two actions would pull at the bar at once.
    bar_->stopAllActions();
    bar_->runAction(progressTo(0.2f, getPercentWithLevel(enerygyLevel_)));
}

void EnergySlotSprite::showEnergyBubble() {
    // The orb is made once and kept, but the delegate is told at each call, even when the orb's
    // art is missing.
    if (!energyBubble_) energyBubble_ = addOrb("bubble_energy_", 1);
    if (delegate_) delegate_->fullEnergyCall();
}

void EnergySlotSprite::doLightAction() {
    if (!light_) light_ = addOrb("nlq0", 2);
}

void EnergySlotSprite::doFocusAction(bool isOn) {
    // Stopping by tag keeps a second call from stacking pulses and leaves other actions alone. The
    // pulse can stop at any size on its way between 0.9 and 1.15, hence the reset to 1 below.
    stopActionByTag(kPulseAction);
    if (!isOn) return setScale(1);
    runAction(repeatForever(sineInOut(sequence(scaleTo(0.3f, 1.15f), scaleTo(0.4f, 0.9f)))), kPulseAction);
}

Sprite* EnergySlotSprite::addOrb(const char* frames, int zOrder) {
    Sprite* orb =
        addAt(*this, createFrameLoop(frames, 3, 0.15f), Point(getContentCenter().x, resInt(126, 230)), zOrder);
    if (orb) orb->setScale(0.7777778f);
    return orb;
}
