/*
 * Turns the bubbles around each ring on by one slot. A turn is armed as Due, runs as Turning and
 * ends as Idle. Each mover notes its ring in aroundCenterIndex and its new cell in tempIndex;
 * aroundTempBubbles_ finds it by that cell, and aroundBubbles_ by its ring. The grid keeps the old
 * cells until the movement is over. Then fixAroundBubbleAllDrop puts the movers into their new
 * cells, and 0.05 seconds later loose bubbles drop and the landing may be closed.
 */
#include "Board/Specials/Rings.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kTurnTime = 0.5f;

/// The neighbour slot that a bubble moves to from another.
int getToIndexWithNowIndex(int slot, BubbleColor ring) {
    // Slots are those of rules::setNear. Clockwise they follow each other as 0, 1, 3, 5, 4, 2 and
    // back to 0; the other table runs the same circle backwards.
    static constexpr int kClockwise[] = {1, 3, 0, 5, 2, 4};
    static constexpr int kCounterClockwise[] = {2, 0, 4, 1, 5, 3};
    return (ring == BubbleColor::RingRight ? kClockwise : kCounterClockwise)[slot];
}

} // namespace

void Rings::armTurn() {
    if (getIsAroundActionOver() && !board_.grid.getAroundBubbleDic().empty()) phase_ = Phase::Due;
}

void Rings::cancelTurn() {
    // Only a turn that has not begun can be called off.
    if (phase_ == Phase::Due) phase_ = Phase::Idle;
}

void Rings::doAroundBubbleAction() {
    // A bomb that fire has knocked off goes off before the shot has landed.
    const Bubble* shot = board_.shot.getMovingBubble();
    // While the shot is flying the phase stays Due, so a later call can still start the turn.
    if (phase_ != Phase::Due || (shot && shot->bubbleState == BubbleState::Flying)) return;

    Vector<Bubble> centres = board_.grid.getAroundBubbleDic().values();
    std::erase_if(centres, [this](Bubble* centre) { return !canTurn(*centre); });
    phase_ = centres.empty() ? Phase::Idle : Phase::Turning;
    if (centres.empty()) return;

    for (Bubble* centre : centres) {
        planMoves(*centre);
        // One slot of six is 60 degrees, so the ring keeps pace with its neighbours.
        centre->runAction(rotateBy(kTurnTime, centre->is(BubbleColor::RingRight) ? 60 : -60));
    }
    // Waits until all rings have planned, since a cell may be vacated by a bubble that another
    // ring moves.
    dropBlockedMoves();
    for (const auto& [cell, bubble] : aroundTempBubbles_) {
        bubble->isShock = false;
        bubble->stopActionByTag(Bubble::kShockAction);
        // The tag lets letGo stop this one movement.
        bubble->runAction(moveTo(kTurnTime, board_.page.centreOf(cell)), Bubble::kRingMoveAction);
    }
    // Comes after the blocked moves are dropped, so only bubbles that really move are listed.
    for (const Bubble* centre : centres) addAroundBubbles(*centre);

    // On the board's own time, since a blast may take a centre away in mid-turn.
    board_.runLater(kTurnTime, [this] { fixAroundBubbleAllDrop(); });
    board_.runLater(kTurnTime + 0.05f, [this, centre = centres.front()] { waitToDoSomething(*centre); });
}

void Rings::waitToDoSomething(Bubble& centre) {
    fixAroundKeyBubbleDrop();
    checkAroundActionEnd(centre);
}

bool Rings::canTurn(const Bubble& centre) const {
    // A ring stays put while it is pinned or its centre lies above the top of the window.
    if (centre.isAroundNotMove || board_.page.screenPositionOf(centre).y > board_.metrics.windowHeight) return false;
    return std::ranges::none_of(rules::setNear(centre.index), [this](int cell) {
        const Bubble* neighbour = board_.grid.at(cell);
        // A ring at the edge, with a cell missing around it, does not turn, nor does one with a
        // chained or padlocked neighbour.
        return cell < 0 || (neighbour && neighbour->bubbleLockProps != 0);
    });
}

void Rings::planMoves(const Bubble& centre) {
    const auto cells = rules::setNear(centre.index);
    for (int slot = 0; slot < std::ssize(cells); ++slot) {
        Bubble* bubble = board_.grid.at(cells[slot]);
        const int target = cells[getToIndexWithNowIndex(slot, centre.bubbleColor)];
        if (!bubble || isRing(bubble->bubbleColor) || bubble->isFlyingToIndex) continue;
        const Bubble* ahead = board_.grid.at(target);
        // A bubble between two rings goes with the one that plans first, and a cell takes one
        // bubble only. Cells with rings in them are never a target.
        if (bubble->tempIndex != rules::kNoCell || isTarget(target) || (ahead && isRing(ahead->bubbleColor))) continue;
        bubble->aroundCenterIndex = centre.index;
        bubble->tempIndex = target;
        aroundTempBubbles_.set(target, bubble);
    }
}

void Rings::dropBlockedMoves() {
    for (bool hasDropped = true; hasDropped;) {
        hasDropped = false;
        for (const auto& [cell, bubble] : aroundTempBubbles_) {
            const Bubble* ahead = board_.grid.at(cell);
            // The bubble ahead stays where it is, so this one has to stay too, which may in turn
            // block the one behind it.
            if (!ahead || ahead->tempIndex != rules::kNoCell) continue;
            letGo(*bubble);
            hasDropped = true;
        }
    }
}

void Rings::letGo(Bubble& bubble) {
    bubble.stopActionByTag(Bubble::kRingMoveAction);
    bubble.aroundCenterIndex = rules::kNoCell;
    // Clears the target of the bubble and uses the old one as the key to erase.
    aroundTempBubbles_.erase(std::exchange(bubble.tempIndex, rules::kNoCell));
}

void Rings::addAroundBubbles(const Bubble& centre) {
    Vector<Bubble>& movers = aroundBubbles_[centre.index];
    for (const int cell : rules::setNear(centre.index)) {
        Bubble* bubble = board_.grid.at(cell);
        if (bubble && bubble->aroundCenterIndex == centre.index) movers.push_back(bubble);
    }
}

void Rings::releaseAroundBubbles(int centre) {
    aroundBubbles_.erase(centre);
}

void Rings::fixAroundBubbleAllDrop() {
    // All leave their cells before any takes its new one, since a bubble may be moving into the cell of another.
    std::set<const Bubble*> lifted;
    for (const auto& [centre, movers] : aroundBubbles_) {
        for (Bubble* bubble : movers) {
            // Bubbles that have been let go or cleared since the start are not lifted, and so not
            // put back later.
            if (bubble->aroundCenterIndex != centre || !board_.grid.holds(*bubble)) continue;
            board_.grid.remove(*bubble);
            lifted.insert(bubble);
        }
    }
    while (!aroundBubbles_.empty()) aroundMoveCallBack(aroundBubbles_.begin()->first, lifted);
}

void Rings::aroundMoveCallBack(int centre, const std::set<const Bubble*>& lifted) {
    for (Bubble* bubble : aroundBubbles_[centre]) {
        // A bubble that has been let go in mid-turn, or cleared, does not arrive.
        if (bubble->aroundCenterIndex != centre) continue;
        // Kept before letGo resets it.
        const int cell = bubble->tempIndex;
        letGo(*bubble);
        if (!lifted.contains(bubble)) continue;
        board_.grid.add(*bubble, cell);
        bubble->setPosition(board_.page.centreOf(cell));
    }
    // Each call takes its ring out of the map, which is what ends the loop in
    // fixAroundBubbleAllDrop.
    releaseAroundBubbles(centre);
}

void Rings::fixAroundKeyBubbleDrop() {
    // Set before the end check, so that whatever follows from it finds no turn running.
    phase_ = Phase::Idle;
}

void Rings::checkAroundActionEnd(Bubble& centre) {
    board_.clearing.dropLooseBelow(centre);
    board_.clouds.dealEndHaveNakedCoudBubble();
    aroundBubbleActionCallBack();
}

void Rings::aroundBubbleActionCallBack() {
    if (!board_.shot.releaseIfLanded()) return;

    board_.animals.finishIfSaved();
    board_.colors.checkWaitReadyBubbleColor();
    // While this number is not zero, neither the end of the game nor the position of the page is
    // checked from here.
    if (board_.flow.getPropsActionNumber() != 0) return;
    board_.flow.checkOverAfterBubbleAdd(1);
    board_.page.checkBubbleDownPosition();
}
