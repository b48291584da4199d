/*
 * Runs the energy meter, which slides in from the left, takes charges and reports through its
 * delegate call when it is full. Spending the charge drops an energy bubble onto the shooter; on
 * landing, the ready bubble gets the Energy property, the full flag is cleared and the shooter is
 * unlocked. isDropping_ is set for the whole fall, so a second request in that time starts
 * nothing.
 */
#include "Board/Specials/Energy.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using namespace engine::actions;
using korvane::resInt;
using korvane::resPoint;

namespace {

constexpr float kSlideTime = 0.6f;

/// The energy bubble, growing in front of a turning star.
Node* createEnergyHolder() {
    // Bubble, light and star share one holder, so that a single move carries them all.
    Node* holder = Node::create();
    holder->setContentSize(korvane::resSize({92, 92}, {164, 164}));
    holder->setAnchorPoint(kAnchorCenter);
    const Point middle = holder->getContentCenter();

    if (Sprite* bubble = addAt(*holder, createFrameLoop("bubble_energy_", 3, 0.1f), middle, 0)) {
        bubble->setScale(0);
        bubble->runAction(sequence(sineIn(scaleTo(0.5f, 1.4f)), delay(0.5f), sineInOut(scaleTo(0.3f, 1))));
        if (Sprite* light = addAt(*bubble, createFrameLoop("nlq0", 3, 0.1f), bubble->getContentCenter(), 0)) {
            light->setScale(0);
            light->runAction(scaleTo(0.5f, 1));
        }
    }

    // The star belongs to the booster show, which may never have run.
    SpriteFrameCache::shared().addSheet("GameLayer/BoostsUserLayer.plist");
    if (Sprite* star = addSprite(*holder, "BoostUserLayer/light_star.png", middle, -1)) {
        star->setScale(0.8f);
        spin(star, 2);
    }
    return holder;
}

} // namespace

void Energy::startFull() {
    isEnergyMeterOn_ = true;
    showEnergyLayer(true);
    if (energySprite_) energySprite_->fullSlotSprite();
}

void Energy::showEnergyLayer(bool show) {
    const Point hidden = resPoint({-100, 400}, {-100, 640});
    if (show && !energySprite_) {
        energySprite_ = addAt(board_.layer, EnergySlotSprite::createWithDelegate(this), hidden, BoardZ::kFalling);
    }
    if (!energySprite_) return;
    // Hiding lets the meter go at the end of the slide, so until then charges still reach it.
    energySprite_->runAction(show ? sineOut(moveTo(kSlideTime, resPoint({60, 400}, {80, 640})))
                                  : sequence(ease(Easing::ExponentialIn, moveTo(kSlideTime, hidden)),
                                             call([this] { removeEnergySprite(); })));
}

void Energy::removeEnergySprite() {
    // The flag goes with the meter, or getIsEnergyFull would go on reporting a charge.
    isEnergyFull_ = false;
    discard(energySprite_);
}

void Energy::addEnergyBar() {
    if (energySprite_) energySprite_->addEnergyBar();
}

void Energy::lessEnergyBar() {
    if (energySprite_) energySprite_->lessEnergyBar();
}

void Energy::doFullEnergyAction() {
    // With no ready bubble to charge, the shooter is freed at once, and the full flag stays as it
    // was.
    if (!board_.shooter.getReadyBubble()) return unlockShooter();
    if (std::exchange(isDropping_, true)) return;

    const Point shooter = toPoint(board_.metrics.pivot);
    // The wait and the fall take 1 + 0.3 = 1.3 seconds, exactly as long as the bubble inside needs
    // to swell, pause and shrink (0.5 + 0.5 + 0.3).
    addAt(board_.layer, createEnergyHolder(), Point(shooter.x, resInt(540, 900)), BoardZ::kFront)
        ->runAction(
            sequence(delay(1), sineIn(moveTo(0.3f, shooter)), call([this] { energyActionCallBack(); }), removeSelf()));
}

void Energy::energyActionCallBack() {
    isDropping_ = false;
    isEnergyFull_ = false;
    board_.boosters.changeBubbleProps(BubbleProps::Energy);
    unlockShooter();

    // The shot that filled the meter may have ended the level as well.
    LevelFlow& flow = board_.flow;
    if (!flow.isGameOverPending() && flow.getGameStatus() == GameStatus::Paused)
        flow.setGameStatus(GameStatus::Playing);
}

void Energy::unlockShooter() {
    board_.delegate.doGameLayerAction(GameLayerAction::ReadyBubbleChanged);
    board_.shooter.setShotLocked(false);
}
