/*
 * Moves a level towards its win or loss in two stages: checkOverAfterBubbleAdd decides after a
 * shot, and update reports once the board has settled. A win goes from None through Pending and
 * Settling to Reported in ending_, a loss from None through Settling to Reported in failure_.
 * Reports go out after a short delay, and a win that has begun overrules a loss.
 */
#include "Board/Flow/LevelFlow.h"

#include "Board/Board.h"

void LevelFlow::lessPropsAcrionNumber() {
    propsActionNumber_ = std::max(0, propsActionNumber_ - 1);
    board_.delegate.doGameLayerAction(GameLayerAction::GoalLowered);
}

void LevelFlow::checkOverAfterBubbleAdd(int bursting) {
    const bool hasShots = board_.shots.getBubbleTimeNumber() > 0;
    if (!hasShots) board_.launcher.stopShooterArmature();
    // Both a cleared board and a lack of shots wait here; nothing has been decided yet.
    if ((board_.grid.empty() || !hasShots) && board_.shotCountBubbles.holdsUpTheEnd()) return;

    if (board_.grid.empty()) {
        // False when the win was already pending, for instance because all animals were saved;
        // whoever set it runs the ending.
        if (setGameOverPending()) doActionWhenNoOnBubbles();
    } else if (hasShots) {
        // An effect of the last shot may have brought new ones.
        failure_ = Failure::None;
        if (gameStatus_ == GameStatus::Failed) gameStatus_ = GameStatus::Playing;
        board_.shooter.doAddNumberFinished();
    } else if (board_.clouds.getCloudBombCout() != 0 || board_.quimbs.getQuimbsBombNumber() != 0) {
        return;
    } else {
        gameStatus_ = GameStatus::Failed;
        // A loss that has already been reported must not go back to Settling, or update would
        // report it again.
        if (failure_ == Failure::None) failure_ = Failure::Settling;
    }
    // Four bursting bubbles wait three burst steps; none or one wait no time at all.
    board_.runLater(std::max(0, bursting - 1) * Shot::kBurstStep, [this] { board_.flyers.doDropFlyBubblesAction(); });
}

void LevelFlow::update() {
    if (getIsTheLastOneBubble() && hasEverythingFallen() && !isEffectRunning() &&
        !board_.animals.getIsEndNoChnageShotBubble()) {
        // Marked before the delay, so the next update does not schedule a second report.
        failure_ = Failure::Reported;
        board_.shooter.removeBubbles();
        board_.runLater(0.25f, [this] { addFailedCallBack(); });
    }
    if (isNoOnBubblesDone() && hasEverythingFallen() && !getIsDoWhenNoOnBubbles()) {
        ending_ = Ending::Reported;
        board_.runLater(0.15f, [this] { gameOverCallBack(); });
    }
}

bool LevelFlow::getIsDoWhenNoOnBubbles() const {
    return board_.spareShots.isFiring();
}

bool LevelFlow::isEffectRunning() const {
    return propsActionNumber_ != 0 || board_.rings.getIsAroundNow() || board_.clouds.getCloudBombCout() != 0 ||
           board_.quimbs.getQuimbsBombNumber() != 0 || board_.shotCountBubbles.getAdd3Number() != 0;
}

bool LevelFlow::hasEverythingFallen() const {
    return board_.falling.empty() && board_.drops.empty();
}

void LevelFlow::gameOverCallBack() {
    board_.delegate.gameOver();
}

void LevelFlow::addFailedCallBack() {
    // Checked again because, within the quarter second, added shots may have cleared the failure
    // or a win may have begun.
    if (isLossReported()) board_.delegate.doWinFailedAction(false);
}

bool LevelFlow::setGameOverPending() {
    if (isGameOverPending()) return false;
    ending_ = Ending::Pending;
    return true;
}

void LevelFlow::doActionWhenNoOnBubbles() {
    // Passes once, and only after setGameOverPending.
    if (ending_ != Ending::Pending) return;
    ending_ = Ending::Settling;
    board_.shots.stopNumberLabelAction();
    dropEverything();
    board_.energy.removeEnergySprite();
    board_.shooter.removeBubbles();

    // With no shots left this is skipped, and the win simply waits for the dropped bubbles to come
    // to rest.
    if (const int spare = board_.shots.getBubbleTimeNumber(); spare > 0) {
        gameStatus_ = GameStatus::Won;
        board_.physics.prepareForSpareShots();
        board_.falling.fixUpDeadLineBubbles();
        board_.delegate.doMenuEnable(false);
        board_.spareShots.fire(spare);
    }
    board_.launcher.doRoleHappyAnimation();
}

void LevelFlow::dropEverything() {
    for (Bubble* bubble : board_.grid.getBubbles().values()) {
        if (bubble->is(BubbleColor::Animal)) {
            board_.animals.freeAtOnce(*bubble);
        } else {
            board_.drops.doDeadLineCreatePhysicSprite(*bubble);
        }
    }
}

void LevelFlow::doPlayOnInitBubble() {
    // Lets a later loss go through Settling and be reported anew.
    failure_ = Failure::None;
    board_.shooter.initBeginGameBubbles({}, true);
}
