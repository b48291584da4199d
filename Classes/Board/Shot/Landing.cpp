/*
 * Takes a shot into its cell and decides what the landing sets off. The steps of addNew pass their
 * findings on through members, so their order is fixed: the cell has to be settled before the
 * group is searched, and the group counted before the neighbours are looked at. A black hole ends
 * the landing early; otherwise it goes on in landPlainly or landSpecially.
 */
#include "Board/Shot/Landing.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

void Landing::addNew() {
    takeCell();
    if (fallIntoBlackHole()) return;
    findGroup();
    lookAround();
    isPlain() ? landPlainly() : landSpecially();
}

void Landing::takeCell() {
    shot_.bubbleState = BubbleState::OnBoard;
    shot_.bubbleAction = BubbleAction::Resting;
    // This comes first, because a bubble put back here can be the occupant below and counts for
    // the bottom line.
    board_.knockedOff.resetBombBubbles(shot_);
    bottomLine_ = board_.grid.getLineIndexOfBottomBubble();
    shot_.index = index_;
    shot_.setPosition(board_.page.centreOf(index_));
    board_.goal.addToClearBubbleNumber();

    // The RefPtr keeps the occupant alive while replace takes it off the grid.
    const RefPtr<Bubble> occupant = board_.grid.at(index_);
    // A chain keeps its cell. The shot acts from there all the same, and goes when the landing is closed.
    if (occupant && occupant->hasChain()) return;
    if (occupant) replace(*occupant);
    // Lightning is not put on the grid, and fire only where it replaced a bubble.
    const bool isSpent = shot_.has(BubbleProps::Lightning) || (shot_.has(BubbleProps::Fire) && !occupant);
    if (!isSpent) board_.grid.add(shot_, index_);
}

void Landing::replace(Bubble& occupant) {
    board_.locks.openIfPadlocked(occupant);
    switch (occupant.bubbleColor) {
        case BubbleColor::Hollow:
            board_.bursts.doHollowBubbleClearAction(occupant);
            // Makes landPlainly treat the shot as having passed something, even if no wood broke.
            shot_.isPassedThrough = true;
            break;
        case BubbleColor::ThreeMoreShots:
            board_.shotCountBubbles.addBubbleTimeNumber(occupant);
            board_.bursts.doHollowBubbleClearAction(occupant);
            break;
        case BubbleColor::Animal:
            board_.animals.freeAtOnce(occupant);
            break;
        case BubbleColor::Cloud:
            board_.clouds.doCloudBubbleBombAction(occupant);
            break;
        default:
            board_.page.removeBubble(occupant);
    }
    board_.grid.remove(occupant);
}

bool Landing::fallIntoBlackHole() {
    const RefPtr<Bubble> hole = board_.blackHoles.checkWhetherHitBlackHole(index_);
    if (!hole || hole->blackHoleLevel == BlackHoleLevel::Gone) return false;

    board_.grid.remove(shot_);
    // Takes back the count that takeCell added.
    board_.goal.lessToClearBubbleNumber(shot_);
    shot_.runAction(sequence(spawn(scaleTo(0.25f, 0), moveTo(0.25f, hole->getPosition())), removeSelf()));
    if (shot_.isPassedThrough) board_.clearing.dropLoose(shot_);
    if (hole->blackHoleLevel == BlackHoleLevel::New) {
        board_.blackHoles.doBlackHoleLevel1Action(*hole);
        board_.shot.doBubbleAddAction(shot_);
    } else {
        board_.blackHoles.doHitBlackHoleBomb(*hole);
    }
    return true;
}

void Landing::findGroup() {
    group_ = shot_.hasBlastProps() ? BubbleSet{&shot_} : board_.clearing.searchSameColor(shot_);
    // Counted before lookAround adds broken wood: two bubbles and one piece of wood are still no
    // match.
    groupSize_ = group_.size();
    // With the colour booster the marks stay, and landPlainly decides about them.
    if (!isMatch() && !shot_.has(BubbleProps::Color)) unmarkGroup();
}

void Landing::lookAround() {
    board_.rockets.doHitRocketBubbleAction(index_);
    touchesCloud_ = board_.clouds.checkWhetherHaveCloudBubble(index_);
    lightBombCell_ = board_.lightBombs.checkWhetherHaveLightBubble(index_);
    touchesBomb_ = board_.bombs.checkWhetherHaveBombBubble(index_) != nullptr;
    for (Bubble* wood : board_.obstacles.checkWoodBubbles(index_)) {
        touchesWood_ = true;
        // Only Wood1 joins the group; other wood is handed to breakWood but stays out of it.
        if (wood->is(BubbleColor::Wood1)) {
            group_.add(*wood);
            brokenWood_.push_back(wood);
        }
        board_.obstacles.breakWood(*wood);
    }
    threeMores_ = board_.shotCountBubbles.checkAdd3Bubbles(index_);
    addLesses_ = board_.shotCountBubbles.checkAddLessBubble(index_);
    paint_ = board_.paint.checkWhetherHitPaintBubble(index_);
    board_.fog.doFogAction(index_);
    touchesThorn_ = board_.obstacles.checkWhetherHaveThornBubble(index_);
    quimbs_ = board_.quimbs.checkWhetherHitQuimbsBubble(index_);
}

// One of these is enough for a special landing. Touched wood, thorns, clouds and pick-ups leave it
// plain.
bool Landing::isPlain() const {
    return quimbs_.empty() && !touchesLightBomb() && !touchesBomb_ && !isMatch() && !shot_.hasBlastProps();
}

void Landing::unmarkGroup() {
    for (Bubble* member : group_.list()) {
        if (member->is(BubbleColor::Wood1)) continue;
        member->isClear = false;
        // The halves that a cleared group has matched are still to burst.
        if (!isGroupCleared_) member->doubleClearColor = BubbleColor::None;
    }
}

void Landing::popOnThorn() {
    shot_.isFound = false;
    shot_.isThornBomb = true;
    board_.clearing.clearAlone(shot_);
}
