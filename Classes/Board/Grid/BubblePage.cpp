/*
 * Moves one node under all the bubbles, so a resting bubble keeps the position of its cell and the
 * lift is added to get the screen height. moveStep_ counts the rows of lift and changes when a
 * move starts, not when it ends, so later checks compare with where the page is heading.
 * initBubbles() has to come before the intro lift, which ends in moveStepActionCallBack(). After
 * shots the page is lifted at once, or lowered through changeReadyFlag(), which carries on with a
 * finished board.
 */
#include "Board/Grid/BubblePage.h"

#include "Board/Board.h"
#include "Board/Grid/Map.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"

using namespace engine::actions;
using engine::Point;
using engine::Sprite;

namespace {

constexpr float kRowLiftTime = 0.2f;
// Four pairs of rows, counted back from the last bubble.
constexpr int kRestackedCells = 4 * rules::kPairCells;

} // namespace

void BubblePage::initBubbles() {
    const rules::BoardMetrics& metrics = board_.metrics;
    board_.layer.addChild(bubblePageLayer_, BoardZ::kGround);
    if (auto* topLine = Sprite::createWithSpriteFrameName("GameLayer/line_top.png")) {
        topLine->setPosition({metrics.windowWidth / 2, metrics.windowHeight - korvane::resInt(85, 170)});
        bubblePageLayer_->addChild(topLine);
    }

    const Map map = Map::initialBubblesWithLevel(board_.currentLevel, *board_.levelCfg);
    board_.colors.setFirstBubbleColor(map.firstBubbleColor);
    for (const auto& [index, bubble] : map.bubbles) {
        board_.grid.add(*bubble, index);
        bubble->setPosition(centreOf(index));
        // Rows that start below the visible ones have no size until doMoveStepsWithBottomBubble()
        // or cutIntroShort() shows them.
        if (rules::getLineNumberWithIndex(index) >= metrics.visibleRows()) bubble->setScale(0);
        bubblePageLayer_->addChild(bubble, isRing(bubble->bubbleColor) ? PageZ::kRaisedBubble : PageZ::kBubble);
        board_.goal.addToClearBubbleNumber();
    }
}

void BubblePage::update() {
    // Lets go of the bubbles that removeBubble() has kept alive since the last update.
    justRemoved_.clear();
    const rules::BoardMetrics& metrics = board_.metrics;
    const float lift = getLift();
    for (int cell = board_.grid.getIndexOfLastBubble(); cell >= 0; --cell) {
        Bubble* bubble = board_.grid.at(cell);
        if (!bubble) continue;
        // Bubble heights are on the page, so the lift is added. In a window 960 high with a
        // diameter of 60, a bubble at 985 still shows its lower edge at 955, and one at 990 is out
        // of view.
        const float y = bubble->getPositionY() + lift;
        const bool isInView =
            y - metrics.diameter / 2 < metrics.windowHeight && y >= metrics.bottomLine - 2 * metrics.snapDistance;
        bubble->setInView(isInView);
        if (bubble->openCloseStatus != BubbleOpenCloseStatus::None) board_.monsters.hideOrShow(*bubble, isInView);
    }
}

Point BubblePage::centreOf(int index) const {
    return toPoint(rules::calculateBubblePosition(index, board_.metrics));
}

Point BubblePage::screenPositionOf(const Bubble& bubble) const {
    return toScreen(bubble.getPosition());
}

void BubblePage::removeBubble(Bubble& bubble) {
    // Comes first: the grid and the page are about to give up their references, and this one keeps
    // the bubble valid for the calls below and for the caller.
    justRemoved_.push_back(&bubble);
    board_.locks.openIfPadlocked(bubble);
    board_.grid.remove(bubble);
    board_.flyers.forget(bubble);
    board_.goal.lessToClearBubbleNumber(bubble);
    bubble.removeFromParent();
}

void BubblePage::updateBubbleOrder() {
    const int last = board_.grid.getIndexOfLastBubble();
    // The rising order matters, since each restacked bubble goes on top of its equals before it.
    // Bubbles still in flight are left as they are.
    for (int cell = std::max(0, last - kRestackedCells); cell <= last; ++cell) {
        Bubble* bubble = board_.grid.at(cell);
        if (!bubble || bubble->isFlyingToIndex) continue;
        if (bubble->isDoingWaitAnimation) board_.flyers.waitAnimationEnd(*bubble);
        if (bubble->getActionByTag(Bubble::kShockAction)) board_.shock.doShockActionCallBack(*bubble);
        const bool isRaised = isRing(bubble->bubbleColor) || bubble->has(BubbleProps::Fly);
        // This counts as adding it anew, and leaves its animations and delayed calls running.
        bubble->setZOrder(isRaised ? PageZ::kRaisedBubble : PageZ::kBubble);
    }
}

void BubblePage::doMoveStepsWithBottomBubble() {
    if (isMovingSteps_) return;
    const float lowest = toScreen(centreOf(board_.grid.getIndexOfLastBubble())).y;
    // The rows are found by trial. With a row pitch of 50, the lowest bubble at -80 and the bottom
    // line at 100, three rows reach 70 and four reach 120, so the lift is 4.
    int rows = 0;
    while (lowest + heightOfRows(rows) < board_.metrics.bottomLine) ++rows;
    // A level that needs no lift still has to report the end of its intro.
    if (rows == 0) return moveStepActionCallBack();

    isMovingSteps_ = true;
    moveStep_ += rows;
    introTargetY_ = getLift() + heightOfRows(rows);
    bubblePageLayer_->runAction(sequence(delay(kRowLiftTime), moveTo(rows * kRowLiftTime, {0, introTargetY_}),
                                         call([this] { moveStepActionCallBack(); })));
    // Each hidden row grows just ahead of the lift: row 2 grows from 0.4 to 0.6 seconds, while the
    // page, which waited 0.2 seconds, makes its second step.
    for (const auto& [index, bubble] : board_.grid.getBubbles()) {
        const int row = rules::getLineNumberWithIndex(index) - board_.metrics.visibleRows();
        if (row >= 0) bubble->runAction(sequence(delay(row * kRowLiftTime), scaleTo(kRowLiftTime, 1)));
    }
}

bool BubblePage::cutIntroShort() {
    if (!isMovingSteps_) return false;
    for (const auto& [index, bubble] : board_.grid.getBubbles()) bubble->setScale(1);
    // This also drops the call at the end of the sequence, so it is made by hand below. That has
    // to follow the new move, because the callback resets introTargetY_.
    bubblePageLayer_->stopAllActions();
    bubblePageLayer_->runAction(moveTo(kRowLiftTime, {0, introTargetY_}));
    moveStepActionCallBack();
    return true;
}

void BubblePage::moveStepActionCallBack() {
    isMovingSteps_ = false;
    introTargetY_ = 0;
    board_.delegate.doGameLayerAction(GameLayerAction::IntroFinished);
}

void BubblePage::checkBubbleDownPosition() {
    LevelFlow& flow = board_.flow;
    if (flow.getPropsActionNumber() != 0) return;
    // When the page is lowered, the rest of this method is left to changeReadyFlag(), so a
    // finished board waits until the page is down.
    if (moveStep_ > neededSteps()) return lowerBy(moveStep_ - neededSteps());
    // A landing may add a row below the bottom line whatever it sets off, and the guide line does not reach so low.
    if (moveStep_ < neededSteps()) liftBy(neededSteps() - moveStep_);

    isPageMovePosition_ = false;
    if (!flow.isGameOverPending()) return;
    if (moveStep_ > 0 || board_.grid.empty()) return flow.doActionWhenNoOnBubbles();
    if (board_.delegate.getGameMode() == GameMode::Dragon) {
        board_.runLater(0.2f, [&flow] { flow.doActionWhenNoOnBubbles(); });
    }
}

void BubblePage::checkBubbleUpPosition(int index) {
    if (board_.flow.getPropsActionNumber() != 0 || !checkWhetherIsBottom(index)) return;
    // Where the page is going counts, so that a lift under way is not made twice.
    if (centreOf(index).y + heightOfRows(moveStep_) <= board_.metrics.bottomLine) liftBy(1);
}

// Unlike checkBubbleDownPosition(), this never lowers the page and does not wait for running
// effects.
void BubblePage::doFlyBubbleCheckBoottom() {
    if (neededSteps() > moveStep_) liftBy(neededSteps() - moveStep_);
}

bool BubblePage::checkWhetherIsBottom(int index) const {
    const int last = board_.grid.getIndexOfLastBubble();
    // Starts at the beginning of the cell's own line, so a neighbour in the same row counts as
    // well as anything lower.
    for (int cell = rules::getFirstIndexOfLine(rules::getLineNumberWithIndex(index)); cell <= last; ++cell) {
        if (cell != index && board_.grid.at(cell)) return false;
    }
    return true;
}

int BubblePage::neededSteps() const {
    return std::max(0, board_.grid.getLineIndexOfBottomBubble() - board_.metrics.visibleRows() + 1);
}

float BubblePage::heightOfRows(int rows) const {
    return static_cast<float>(rows * board_.metrics.rowPitch());
}

void BubblePage::liftBy(int rows) {
    moveStep_ += rows;
    bubblePageLayer_->runAction(moveBy(kRowLiftTime, {0, heightOfRows(rows)}));
}

void BubblePage::lowerBy(int rows) {
    moveStep_ -= rows;
    isPageMovePosition_ = true;
    // Three rows take 0.4 seconds instead of 0.36, five take 0.6, and ten are held to 1.
    const float seconds = std::clamp(rows * 0.12f, 0.4f, 1.0f);
    bubblePageLayer_->runAction(
        sequence(sineOut(moveBy(seconds, {0, -heightOfRows(rows)})), call([this] { changeReadyFlag(); })));
}

void BubblePage::changeReadyFlag() {
    isPageMovePosition_ = false;
    if (board_.flow.isGameOverPending()) board_.flow.doActionWhenNoOnBubbles();
}
