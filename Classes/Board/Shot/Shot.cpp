/*
 * Carries one bubble from the shooter through the air to its landing, then decides when the board
 * may go on. fire() launches a clone of the ready bubble, and update() moves it step by step until
 * a cell is found and a Landing takes over. Landings and blasts come back through
 * doBubbleAddAction, which ends in bubbleAddCallBack. These steps share movingBubble_, whose
 * bubbleState tells a shot still in the air from one that can be let go.
 */
#include "Board/Shot/Shot.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Shot/Landing.h"
#include "Board/Visuals/Effects.h"

using namespace engine;

void Shot::fire(float angle, const rules::Prediction& prediction) {
    const Bubble* ready = board_.shooter.getReadyBubble();
    // The clone is taken before the shooter removes its ready bubble, so the flight does not
    // depend on the shooter's own copy.
    Bubble* bubble = ready ? ready->clone() : nullptr;
    if (!bubble) return;

    board_.delegate.setIsNeedHelp(false);
    board_.shooter.removeBubble(ShooterPlace::Ready);
    board_.shooter.setShotLocked(true);
    launch(*bubble, angle, prediction);

    board_.rings.armTurn();
    if (bubble->has(BubbleProps::Energy)) board_.energy.lessEnergyBar();
    if (bubble->propsFrom == PropsFrom::BoosterBar) {
        board_.boosters.changeBoosterLayerWhenShot(bubble->getBoostIDWithProps());
    }
    board_.boosters.setIsFreeBooster(false);
    if (board_.shots.getBubbleTimeNumber() > 0) {
        board_.shots.add(-1);
        board_.delegate.setIsHaveShotBubble(true);
    }

    playEffect(bubble->has(BubbleProps::Fire) ? Sfx::FireBubble : Sfx::ShootBubble);
    board_.shooter.haveWaitToReadyAfterShot();
    isCanDoRandomBubble_ = true;
    board_.shotChanges.setIsShotBubble(true);
    board_.launcher.doRoleShootAnimation();
}

void Shot::launch(Bubble& bubble, float angle, const rules::Prediction& prediction) {
    const rules::BoardView view = board_.view();
    // Replacing the whole flight drops the guide data of the shot before. A fire shot, or one
    // aimed at a hollow bubble, then flies without any.
    flight_ = {view.toPage(board_.metrics.pivot), angle};
    // Fire burns through what the guide line stops at, and any shot through a hollow bubble.
    if (!bubble.has(BubbleProps::Fire) && prediction.hitBubbleColor != BubbleColor::Hollow) {
        flight_.guideBubbleIndex = prediction.guideBubbleIndex;
        flight_.sight = rules::sightOf(view, angle);
        bubble.magicalTouchIndex = prediction.hitBubbleIndex;
    }
    bubble.bubbleState = BubbleState::Flying;
    bubble.isMovingBubble = true;
    movingBubble_ = addAt(board_.page.getNode(), &bubble, toPoint(flight_.position), PageZ::kBubble);
    lastShotColor_ = bubble.bubbleColor;
}

void Shot::update(float dt) {
    // A shot that something else has taken off the page is forgotten here, before it is moved
    // again.
    if (movingBubble_ && !movingBubble_->getParent()) movingBubble_.reset();
    // The local reference keeps the bubble alive through the landing, which may reach
    // releaseIfLanded and empty movingBubble_.
    const RefPtr<Bubble> bubble = movingBubble_;
    if (!bubble || bubble->bubbleState != BubbleState::Flying) return;

    const auto cell = rules::stepFlight(flight_, *bubble, board_.view(), dt,
                                        [this](int index) { board_.knockedOff.add(*board_.grid.at(index)); });
    bubble->setPosition(toPoint(flight_.position));
    if (!cell) return;
    Landing(board_, *bubble, *cell).addNew();
    // Set after the landing, because a magic ball still asks during it whether this is the first
    // shot.
    isTheFirstBubble_ = false;
}

bool Shot::releaseIfLanded() {
    if (!movingBubble_) return true;
    if (movingBubble_->bubbleState == BubbleState::Flying) return false;

    const RefPtr<Bubble> bubble = std::exchange(movingBubble_, nullptr);
    // A refused bubble says it is on the board although the grid does not hold it. One with blast
    // props is left alone, since its delayed blast runs on the bubble itself.
    const bool wasRefused = bubble->bubbleState == BubbleState::OnBoard && !board_.grid.holds(*bubble) &&
                            !bubble->isDealClearNumber && !bubble->hasBlastProps();
    if (wasRefused) board_.page.removeBubble(*bubble);
    return true;
}

void Shot::abandon() {
    if (releaseIfLanded()) return;
    board_.knockedOff.resetBombBubbles(*movingBubble_);
    discard(movingBubble_);
    board_.rings.cancelTurn();
}

void Shot::doBubbleAddAction(Bubble& acting, int bursting) {
    board_.shock.shockIt(acting.index, 1, acting.getPosition());
    board_.clouds.dealEndHaveNakedCoudBubble();
    if (board_.rings.getIsAroundNow()) board_.rings.doAroundBubbleAction();
    bubbleAddCallBack(bursting);
}

void Shot::bubbleAddCallBack(int bursting) {
    board_.hints.removeArrowFingerSprite();
    const bool hasLanded = releaseIfLanded();
    board_.shots.warnIfLow();
    // A blast may end while the next shot is flying; the rest then waits for that shot's own
    // landing.
    if (!hasLanded) return;

    board_.animals.finishIfSaved();
    // The exchange allows one random colour change per shot, however often this is called.
    if (std::exchange(isCanDoRandomBubble_, false)) board_.randomColors.changeRandomBubbleColor(false);
    board_.colors.checkWaitReadyBubbleColor();
    if (board_.flow.isPlaying()) board_.shooter.startEnergyShotIfDue();
    // While another blast is counted, the end check is left to the call that follows the last one.
    if (board_.flow.getPropsActionNumber() != 0) return;

    board_.flow.checkOverAfterBubbleAdd(bursting);
    if (bursting == 0) return board_.page.checkBubbleDownPosition();
    // With 4 bursts the page waits 4 * 0.045 + 0.1 = 0.28 seconds.
    board_.runLater(bursting * kBurstStep + 0.1f, [this] { board_.page.checkBubbleDownPosition(); });
}
