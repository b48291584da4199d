/*
 * Shows the aiming arrow, the swap hint, the booster finger and the dimming layer, and asks the
 * scene for tutorial pages. createHelpAlertLayer starts the page or the arrow when the shooter is
 * ready, while update counts idle seconds towards the swap hint. Each aid keeps its own node or
 * flag, so that repeated calls neither stack it nor remove it too early.
 */
#include "Board/Flow/Hints.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Foundation/Save/DataSource.h"
#include "engine/render/ColorLayer.h"

using namespace engine;
using namespace engine::actions;
using korvane::resInt;
using korvane::resPoint;

namespace {

constexpr float kIdleSeconds = 8;
constexpr float kTaughtAngle = 12;

constexpr std::pair<int, BoostType> kTaughtBoosters[] = {
    {11, BoostType::Color}, {13, BoostType::Fire}, {17, BoostType::Lightning}, {20, BoostType::MagicBall}};

Action* turnAndFadeOut() {
    return spawn(rotateBy(1.5f, -120), fadeTo(1.5f, 0));
}

} // namespace

void Hints::setHelp(int step, int type) {
    helpStep_ = step;
    helpType_ = type;
}

void Hints::createHelpAlertLayer() {
    board_.delegate.doGameLayerAction(GameLayerAction::ShooterReady);
    askedStep_ = 0;
    if (helpStep_ != 0 && helpType_ == kPageHelpType && checkWhetherNeedHelpBooster()) {
        const int step = helpStep_;
        // Cleared before the page is requested, so the next time the shooter is ready nothing is
        // pending and the page is not shown twice.
        setHelp(0, 0);
        askedStep_ = step;
        if (step == kSwapStep) doExchangeSpriteAction();
        board_.delegate.createHelpLayerWithStep(step);
        board_.boosters.setIsFreeBooster(true);
    } else if (board_.currentLevel == 1 && !isArrowFingerShown_) {
        initArrowFingerSprite();
    }
}

// On a level that teaches a booster, the page needs at least one of that booster in stock;
// otherwise the pending step is dropped. On level 13, for example, a player without a Fire booster
// gets no page. Other levels pass.
bool Hints::checkWhetherNeedHelpBooster() {
    for (const auto& [level, boost] : kTaughtBoosters) {
        if (level != board_.currentLevel) continue;
        const Prop* prop = gameUser().getPropWithID(boost);
        if (prop && prop->getCount() > 0) return true;
        setHelp(0, 0);
        return false;
    }
    return true;
}

void Hints::removeHelpShadowLayer() {
    if (board_.currentLevel == kSwapLevel) board_.barrels.raiseFront();
}

void Hints::initArrowFingerSprite() {
    // Set before the pictures load, so a missing one is not tried again each time the shooter is
    // ready.
    isArrowFingerShown_ = true;
    const float middle = board_.metrics.windowWidth / 2;
    arrowSprite_ = addSprite(board_.layer, "GameLayer/arrow.png", {middle, resInt(640, 984)}, BoardZ::kGround);
    if (arrowSprite_) arrowSprite_->setAnchorPoint({0.5f, 1});

    arrowFingerSprite_ = addSprite(board_.layer, "GameLayer/arrow_finger.png",
                                   {middle - resInt(10, 20), resInt(400, 610)}, BoardZ::kGround);
    if (!arrowFingerSprite_) return;
    arrowFingerSprite_->setAnchorPoint({0.5f, 0});
    arrowFingerSprite_->setRotation(-45);
    arrowFingerSprite_->runAction(repeatForever(sequence(sineInOut(rotateTo(1, 45)), sineInOut(rotateTo(1, -45)))));
}

// Stops and hides the sprites but keeps them; removeArrowFingerSprite lets them go.
void Hints::enableArrowFingerSprite() {
    for (Node* sprite : {arrowSprite_.get(), arrowFingerSprite_.get()}) {
        if (!sprite) continue;
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

void Hints::removeArrowFingerSprite() {
    discard(arrowSprite_);
    discard(arrowFingerSprite_);
}

void Hints::noteTouch() {
    enableArrowFingerSprite();
    // The idle count stands still while the hint is up, so eight seconds or more means that
    // idleness brought it. A hint opened earlier by the swap lesson runs its full course.
    if (arrowAroundSprite_ && idleTime_ >= kIdleSeconds) endExchangeAfter(turnAndFadeOut());
}

void Hints::update(float dt) {
    const bool isIdle = board_.shooter.getIsReady() && board_.flow.isPlaying() && !board_.aim.isTouching();
    // Moments that are not idle pause the count and do not clear it.
    if (!isIdle || arrowAroundSprite_) return;
    idleTime_ += dt;
    if (idleTime_ >= kIdleSeconds) doExchangeSpriteAction();
}

void Hints::doExchangeSpriteAction() {
    discard(arrowAroundSprite_);
    Node* launcher = board_.launcher.getShooterArmature();
    arrowAroundSprite_ = addSprite(launcher ? *launcher : board_.layer, "ShooterLayer/arrow_around.png",
                                   launcher ? Point{} : resPoint({293, 285}, {768, 450}), BoardZ::kShooter);
    // Without the reset, a missing picture would be tried again on every update instead of after
    // another eight seconds.
    if (!arrowAroundSprite_) return resetIdleTime();
    arrowAroundSprite_->setOpacity(0);
    // Takes 1.5 + 3 + 1.5 = 6 seconds and turns 480 degrees in all, at a steady 80 degrees a
    // second.
    endExchangeAfter(sequence(spawn(rotateBy(1.5f, -120), fadeIn(1.5f)), rotateBy(3, -240), turnAndFadeOut()));
}

void Hints::endExchangeAfter(Action* motion) {
    // Drops the earlier motion together with its callback, so the hint ends once.
    arrowAroundSprite_->stopAllActions();
    arrowAroundSprite_->runAction(sequence(motion, call([this] { exchangeActionCallBack(); })));
}

void Hints::exchangeActionCallBack() {
    discard(arrowAroundSprite_);
    resetIdleTime();
}

void Hints::doFingerClickAction() {
    board_.guide.setDirectRotation(kTaughtAngle);
    board_.guide.changeDirectLineSprite(true, kTaughtAngle);
    // The guide line is set again on every call, but the finger is added just once.
    if (std::exchange(isFingerClickShown_, true)) return;
    helpClickArmature_ =
        addAt(board_.layer, createLoop("HelpClick", "HelpClick"), resPoint({667, 860}, {1280, 1250}), BoardZ::kFront);
}

void Hints::stopFingerClickAction() {
    // When no finger is shown, the guide line is left alone, as it may belong to the player's own
    // aiming.
    if (!std::exchange(isFingerClickShown_, false)) return;
    discard(helpClickArmature_);
    board_.guide.hide();
}

void Hints::createHelpLightShadow() {
    // Counted even when no layer is made, so that calls stay paired. After two calls, one removal
    // leaves a count of 1 and the board stays dim.
    ++lightShadowCount_;
    if (lightShadowLayer_ || board_.grid.empty()) return;
    lightShadowLayer_ = addAt(board_.layer, ColorLayer::create({0, 0, 0, 60}), {}, BoardZ::kFront);
}

void Hints::removeHelpLightShadow() {
    lightShadowCount_ = std::max(0, lightShadowCount_ - 1);
    if (lightShadowCount_ == 0) discard(lightShadowLayer_);
}
