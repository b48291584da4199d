/*
 * Hands the scene's calls and touches to the components of the Board that this layer owns, and
 * returns their answers. The Board is made in initWithLevelDelegate, which must succeed before
 * anything else is called, because the other methods use board_ without a null test. The delegate
 * goes straight to the Board and is not kept here. Logic of its own is limited to a few places:
 * the test for a coming end, the conversion of cells to screen points, and the answer for a bubble
 * that is not there.
 */
#include "Board/BubbleLayer.h"

#include "Board/Board.h"
#include "Board/RestCheck.h"
#include "Foundation/Config/LevelEditManager.h"
#include "engine/render/SpriteAnimation.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -127;

// The shooter may have no ready or waiting bubble, and a missing one counts as carrying no
// booster, so callers need no null test of their own.
BoostType boostOf(const Bubble* bubble) {
    return bubble ? bubble->getBoostIDWithProps() : BoostType::None;
}

} // namespace

// Looks the level's record up and then takes the same path as createWithLevelCfg. A null record is
// turned down later, in initWithLevelDelegate.
BubbleLayer* BubbleLayer::createWithLevelDelegate(BubbleLayerDelegate* delegate, int level) {
    return createWithLevelCfg(delegate, level, LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level));
}

BubbleLayer* BubbleLayer::createWithLevelCfg(BubbleLayerDelegate* delegate, int level, LevelCfg* levelCfg) {
    return engine::create<BubbleLayer>(&BubbleLayer::initWithLevelDelegate, delegate, level, levelCfg);
}

BubbleLayer::BubbleLayer() = default;

// This body runs before board_ is destroyed, so the components still exist while the cache is
// emptied. The cache is shared, so its other users lose their entries too.
BubbleLayer::~BubbleLayer() {
    SpriteAnimationCache::shared().clear();
}

bool BubbleLayer::initWithLevelDelegate(BubbleLayerDelegate* delegate, int level, LevelCfg* levelCfg) {
    // A refusal comes before touches are enabled and before a Board exists, so a layer that failed
    // here has a null board_.
    if (!delegate || !levelCfg) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    board_ = std::make_unique<Board>(*this, *delegate, level, *levelCfg);
    // Set-up is a second step after construction because board_ is assigned only when the
    // constructor has returned. Code that comes back through this layer's methods during initLayer
    // therefore finds the Board in place.
    board_->initLayer();
    return true;
}

void BubbleLayer::update(float dt) {
    board_->update(dt);
}

// The aim decides whether the touch is taken, and its answer is returned unchanged.
bool BubbleLayer::onTouchBegan(const Touch& touch) {
    return board_->aim.touchBegan(touch.location);
}

void BubbleLayer::onTouchMoved(const Touch& touch) {
    board_->aim.touchMoved(touch.location);
}

void BubbleLayer::onTouchEnded(const Touch& touch) {
    board_->aim.touchEnded(touch.location);
}

void BubbleLayer::onTouchCancelled(const Touch& touch) {
    board_->aim.touchCancelled(touch.location);
}

void BubbleLayer::doMoveStepsWithBottomBubble() {
    board_->page.doMoveStepsWithBottomBubble();
}

void BubbleLayer::doShotBubbleActionCallBack(const ShooterLoad& load) {
    board_->shooter.doShotBubbleActionCallBack(load);
}

GameStatus BubbleLayer::getGameStatus() const {
    return board_->flow.getGameStatus();
}

// A failed status counts as well as a pending end, so this stays true after a loss has been
// recorded.
bool BubbleLayer::isEndComing() const {
    return board_->flow.isGameOverPending() || board_->flow.getGameStatus() == GameStatus::Failed;
}

// The activity that is found is not named to the caller; a null result means that the board is at
// rest.
bool BubbleLayer::isSettling() const {
    return findActivity(*board_) != nullptr;
}

void BubbleLayer::setGameStatus(GameStatus status) {
    board_->flow.setGameStatus(status);
}

bool BubbleLayer::getIsReady() const {
    return board_->shooter.getIsReady();
}

void BubbleLayer::setIsAlertShow(bool isShown) {
    board_->physics.setIsAlertShow(isShown);
}

void BubbleLayer::doPauseDismiss() {
    board_->shooter.doPauseDismiss();
}

void BubbleLayer::doPlayOnInitBubble() {
    board_->flow.doPlayOnInitBubble();
}

void BubbleLayer::setIsAnimalSaveComplete(bool isComplete) {
    board_->animals.setIsAnimalSaveComplete(isComplete);
}

void BubbleLayer::animalSaveComplete() {
    board_->animals.animalSaveComplete();
}

// This reaches the actions and the schedule of the layer node itself. It does not destroy the
// Board, which lives until the layer does.
void BubbleLayer::stopWhenRelease() {
    pause();
    stopAllActions();
}

int BubbleLayer::getBubbleTimeNumber() const {
    return board_->shots.getBubbleTimeNumber();
}

void BubbleLayer::setBubbleTimeNumber(int count) {
    board_->shots.setBubbleTimeNumber(count);
}

void BubbleLayer::doNumberLabelAction() {
    board_->shots.doNumberLabelAction();
}

void BubbleLayer::doPlayOnOverAction() {
    board_->shots.doPlayOnOverAction();
}

// The reference leads into the grid of board_, so it must not be kept beyond the life of this
// layer.
const Map<int, Bubble>& BubbleLayer::getBubbles() const {
    return board_->grid.getBubbles();
}

const std::vector<BubbleColor>& BubbleLayer::getBubbleColors() const {
    return board_->colors.getBubbleColors();
}

int BubbleLayer::getLineIndexOfBottomBubble() const {
    return board_->grid.getLineIndexOfBottomBubble();
}

int BubbleLayer::getToClearBubbleNumber() const {
    return board_->goal.getToClearBubbleNumber();
}

Bubble* BubbleLayer::getMovingBubble() const {
    return board_->shot.getMovingBubble();
}

Bubble* BubbleLayer::getReadyBubble() const {
    return board_->shooter.getReadyBubble();
}

Bubble* BubbleLayer::getWaitBubble() const {
    return board_->shooter.getWaitBubble();
}

BoostType BubbleLayer::getReadyBubbleProps() const {
    return boostOf(getReadyBubble());
}

BoostType BubbleLayer::getWaitBubbleProps() const {
    return boostOf(getWaitBubble());
}

void BubbleLayer::beginWithBoosterEffect(BoostType boost) {
    board_->boosters.beginWithBoosterEffect(boost);
}

void BubbleLayer::useBooster(BoostType boost) {
    board_->boosters.useBooster(boost);
}

// The booster passed in is ignored: whichever one is armed is the one to be cancelled.
void BubbleLayer::cancleBooster(BoostType) {
    board_->boosters.cancleBooster();
}

bool BubbleLayer::getIsSwitchingBubbles() const {
    return board_->shooter.getIsSwitchingBubbles();
}

void BubbleLayer::setHelpOrVideoProps(BoostType boost) {
    board_->boosters.setHelpOrVideoProps(boost);
}

void BubbleLayer::changeBubbleProps(BubbleProps props) {
    board_->boosters.changeBubbleProps(props);
}

bool BubbleLayer::getIsEnergyFull() const {
    return board_->energy.getIsEnergyFull();
}

void BubbleLayer::removeEnergySprite() {
    board_->energy.removeEnergySprite();
}

void BubbleLayer::changeDirectLineSprite(bool show, float angle) {
    board_->guide.changeDirectLineSprite(show, angle);
}

void BubbleLayer::clickBoosterHideLineGuide() {
    board_->guide.hide();
}

void BubbleLayer::setDirectRotation(float angle) {
    board_->guide.setDirectRotation(angle);
}

Point BubbleLayer::getPointWithBubbleLayer(Point point) const {
    return board_->guide.getPointWithBubbleLayer(point);
}

// Moves a cell down by whole pairs of lines, so that it keeps its place within a pair. With a
// bottom line index of 13, (13 - 8) / 2 gives 2 pairs, and cell 5 becomes 5 + 2 * kPairCells. An
// index of 9 gives 1 / 2, which is 0, so the cell stays. The max stops a shorter board from moving
// it up.
engine::Point BubbleLayer::getTaughtCellPoint(int cell) const {
    constexpr int kShortestLevel = 8;
    const int furtherPairs = std::max(0, getLineIndexOfBottomBubble() - kShortestLevel) / 2;
    const BubblePage& page = board_->page;
    return page.toScreen(page.centreOf(cell + furtherPairs * rules::kPairCells));
}

// The centre is worked out from the cell index on the page and not from the bubble's node, so an
// animation that shifts the bubble does not move the point.
engine::Point BubbleLayer::getLowestBubblePoint() const {
    const BubblePage& page = board_->page;
    return page.toScreen(page.centreOf(board_->grid.getIndexOfLastBubble()));
}

void BubbleLayer::createHelpAlertLayer() {
    board_->hints.createHelpAlertLayer();
}

void BubbleLayer::removeHelpShadowLayer() {
    board_->hints.removeHelpShadowLayer();
}

void BubbleLayer::setIsShowLeadLight(bool isShown) {
    board_->boosters.setIsShowLeadLight(isShown);
}

void BubbleLayer::initRoleLayer() {
    board_->launcher.initRoleLayer();
}

void BubbleLayer::stopRoleHappy() {
    board_->launcher.stopRoleHappy();
}

void BubbleLayer::stopFlyBubbleAniamtion() {
    board_->flyers.stopFlyBubbleAniamtion();
}
