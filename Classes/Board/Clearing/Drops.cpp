/*
 * Holds the bubbles that were cut loose and turns them into falling bodies over several updates.
 * Joining the set strips ice and half-matched looks; each update then opens locks, and once no
 * member is locked it offers the bubbles one by one to goCreatePhysicSprite(), which may still
 * hold one back for fog or ice.
 */
#include "Board/Clearing/Drops.h"

#include "Board/Board.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kFogLiftAction = 300;

} // namespace

void Drops::add(Bubble& bubble) {
    if (dropBubbles_.contains(bubble)) return;
    if (bubble.has(BubbleProps::Ice)) board_.ice.doIceRemoveAction(bubble);
    if (bubble.isHalfMatched()) board_.doubles.doDoubleBubbleArmature(bubble);
    dropBubbles_.add(bubble);
}

void Drops::doDeadLineCreatePhysicSprite(Bubble& bubble) {
    bubble.bubbleState = BubbleState::Leaving;
    bubble.bubbleAction = BubbleAction::Drop;
    board_.fog.removeFog(bubble);
    fogActionCallBack(bubble);
}

void Drops::update() {
    if (empty()) return;
    openLocks();
    // Read after openLocks(): a single remaining lock holds back the whole set, so no bubble falls
    // ahead of a locked one.
    const bool isHeldByLock = checkWhetherDropBubbleHaveLock();
    for (Bubble* bubble : dropBubbles_.list()) {
        if (!bubble->getParent()) {
            dropBubbles_.remove(*bubble);
        } else if (!isHeldByLock && !bubble->getAttachment(Attachment::Lock)) {
            goCreatePhysicSprite(*bubble);
        }
    }
}

bool Drops::checkWhetherDropBubbleHaveLock() const {
    return std::ranges::any_of(dropBubbles_.list(), [](Bubble* bubble) { return bubble->bubbleLockProps != 0; });
}

void Drops::openLocks() {
    for (Bubble* bubble : dropBubbles_.list()) board_.locks.openIfPadlocked(*bubble);
    // A piece that is still chained now hangs on no dropping padlock.
    for (Bubble* bubble : dropBubbles_.list()) {
        if (bubble->hasChain()) board_.locks.doRemoveLockAction(*bubble, 0);
    }
}

void Drops::goCreatePhysicSprite(Bubble& bubble) {
    if (bubble.is(BubbleColor::Animal)) {
        board_.animals.doDragonAction(bubble);
        dropBubbles_.remove(bubble);
    } else if (board_.fog.removeFog(bubble)) {
        // The delay does nothing but keep time. While it runs under this tag the branch below
        // refuses the bubble, and a later update lets it fall.
        bubble.runAction(engine::actions::delay(0.2f), kFogLiftAction);
    } else if (!bubble.getActionByTag(kFogLiftAction) && !board_.ice.getIsIceAction()) {
        fogActionCallBack(bubble);
    }
}

void Drops::fogActionCallBack(Bubble& bubble) {
    // The body comes first because its start is read from the bubble's place on the page.
    board_.falling.createBubblePhysicsSprite(bubble);
    bubble.oufOfBound = true;
    board_.page.removeBubble(bubble);
    dropBubbles_.remove(bubble);
}
