/*
 * Works out which bubbles leave the board and sends each to the component that ends it. The public
 * methods differ in the set they start with; findConnectBubbles then adds those that have lost
 * their hold, and removeBubbleFromLayerBubbles takes the set off the grid and sorts it into
 * bursts, drops, bombs and flyers. Bursts are only queued here and have to be run afterwards.
 * Bubbles that still hang are carried along so that their search marks are reset and the colours
 * in play refreshed.
 */
#include "Board/Clearing/Clearing.h"

#include "Board/Board.h"
#include "Board/Rules/ColorFinder.h"
#include "Board/Rules/ConnectivityTester.h"

using engine::Vector;

namespace {

/// Every model on a BubbleGrid is a Bubble.
Vector<Bubble> toBubbles(const std::vector<BubbleModel*>& models) {
    Vector<Bubble> bubbles;
    bubbles.reserve(models.size());
    for (BubbleModel* model : models) bubbles.push_back(static_cast<Bubble*>(model));
    return bubbles;
}

} // namespace

BubbleSet Clearing::searchSameColor(Bubble& origin) {
    return BubbleSet(toBubbles(rules::searchSameColor(board_.view(), origin)));
}

// The set is taken by value because the search adds dropping bubbles to it. The result is the
// length of the burst queue, so bubbles that were sent to the drops are not counted.
int Clearing::dealComboTimes(Bubble& acting, BubbleSet cleared, bool isCombo) {
    Vector<Bubble> hanging = findConnectBubbles(cleared);
    removeBubbleFromLayerBubbles(acting, true, cleared, std::move(hanging));
    const int bursting = board_.bursts.size();
    board_.combo.addComboTimes(isCombo);
    return bursting;
}

int Clearing::clearMatch(Bubble& acting, const BubbleSet& group, bool isCombo) {
    // The drop test has to walk through those that may stay.
    for (Bubble* member : group.list()) {
        // Ice and matched halves lose a layer and remain, so they can still hold up others.
        if (member->has(BubbleProps::Ice) || member->isHalfMatched()) member->isClear = false;
    }
    return dealComboTimes(acting, group, isCombo);
}

int Clearing::clearAlone(Bubble& bubble) {
    bubble.isClear = true;
    return dealComboTimes(bubble, {&bubble}, false);
}

void Clearing::dealCloudBombTimes(Bubble& cloud) {
    // With an empty set only bubbles that have come loose leave. The cloud itself is then handed
    // on to be added to the board.
    dealComboTimes(cloud, {}, false);
    board_.shot.doBubbleAddAction(cloud);
}

// The acting bubble is not in the set, so it leaves only if the search finds it loose too.
// Otherwise it just supplies the wall hits for the praise.
void Clearing::dropLoose(Bubble& acting) {
    BubbleSet loose;
    Vector<Bubble> hanging = findConnectBubbles(loose);
    removeBubbleFromLayerBubbles(acting, true, loose, std::move(hanging));
}

void Clearing::dropLooseBelow(Bubble& bubble) {
    BubbleSet loose{&bubble};
    Vector<Bubble> hanging = findConnectBubbles(loose);
    // Asked after the search, because the bubble is in the set from the start and its presence
    // there proves nothing. Unless it is on the grid and marked to drop, it is kept.
    const bool isLoose = board_.grid.holds(bubble) && bubble.bubbleAction == BubbleAction::Drop;
    removeBubbleFromLayerBubbles(bubble, isLoose, loose, std::move(hanging));
}

bool Clearing::hasLeft(const Bubble& bubble) const {
    // A Quimbs bubble bursts ahead of the blast that it is in, and still counts with it.
    if (!bubble.getParent()) return !bubble.isQuimbsBomb;
    return bubble.isPopping || board_.drops.getDropBubbles().contains(bubble);
}

// Works both ways: the dropping bubbles are added to the set that was passed in, and the ones
// still hanging are returned.
Vector<Bubble> Clearing::findConnectBubbles(BubbleSet& cleared) {
    const Vector<Bubble> members = cleared.list();
    const bool hasClouds = !board_.grid.getCloudBubbles().empty();
    const auto [hanging, dropping] =
        rules::findConnectBubbles(board_.grid, {members.begin(), members.end()}, hasClouds);
    for (Bubble* bubble : toBubbles(dropping)) cleared.add(*bubble);
    return toBubbles(hanging);
}

void Clearing::removeBubbleFromLayerBubbles(Bubble& acting, bool removesActing, const BubbleSet& cleared,
                                            Vector<Bubble> hanging) {
    Vector<Bubble> members = cleared.list();
    // Clears can overlap, so members that are already popping or dropping are left out and not
    // handled twice.
    std::erase_if(members, [this](const Bubble* bubble) { return hasLeft(*bubble); });
    const auto isKept = [&](const Bubble* bubble) { return bubble == &acting && !removesActing; };
    for (Bubble* bubble : members) {
        // Done in a pass of its own, while this call has not yet taken any member off the grid.
        if (bubble->bubbleAction == BubbleAction::Drop) board_.locks.openIfPadlocked(*bubble);
    }
    // Finished for the whole set before any sorting, so a bomb set off below meets a grid without
    // the leaving bubbles, and sort can tell from the grid whether an animal was freed.
    for (Bubble* bubble : members) unregister(*bubble, isKept(bubble));

    int bombOrder = 0;
    for (Bubble* bubble : members) {
        if (isKept(bubble)) continue;
        bubble->bubbleState = BubbleState::Leaving;
        const bool wouldFly = bubble->bubbleAction == BubbleAction::Drop && bubble->has(BubbleProps::Fly) &&
                              !bubble->isNotToFly && !bubble->is(BubbleColor::Animal);
        if (wouldFly) {
            // A flyer is held back instead of dropped, and joins the hanging bubbles for the reset
            // and the colour refresh below.
            board_.flyers.holdBack(*bubble, bubble == &acting);
            hanging.push_back(bubble);
        } else {
            sort(*bubble, bombOrder);
        }
    }

    board_.ice.setIsIceAction(false);
    // Has to follow the sorting, which fills the drops that are counted here. The wall hits are
    // cleared straight afterwards, so they earn praise once.
    board_.praise.doFontAction(rules::praiseFor(board_.drops.size(), acting.isHitLeftWall || acting.isHitRightWall));
    acting.isHitLeftWall = false;
    acting.isHitRightWall = false;
    for (Bubble* bubble : hanging) bubble->isFound = false;
    if (!hanging.empty()) board_.colors.refreshBubbleColors(hanging);
}

// Matched ice and halves are marked and stay on the grid, which is how Bursts::peel recognises
// them later. A kept bubble stays too, but its fog is still dealt with.
void Clearing::unregister(Bubble& bubble, bool isKept) {
    bubble.isClear = false;
    if (!isRing(bubble.bubbleColor)) board_.fog.doFogAction(bubble.index);
    if (bubble.isFound && bubble.has(BubbleProps::Ice)) {
        bubble.bubbleAction = BubbleAction::IceCracked;
    } else if (bubble.isFound && bubble.isHalfMatched()) {
        bubble.bubbleAction = BubbleAction::HalfCleared;
    } else if (!isKept) {
        board_.grid.remove(bubble);
    }
}

// Paint and shot givers take effect now and are then hidden. They are still queued as bursts,
// where they are just taken off the page.
void Clearing::collect(Bubble& bubble) {
    if (bubble.is(BubbleColor::Paint)) {
        board_.paint.doPaintBubbleBombAction(bubble);
    } else if (givesShots(bubble.bubbleColor)) {
        board_.shotCountBubbles.addBubbleTimeNumber(bubble);
    } else {
        return;
    }
    bubble.hideForGood();
    bubble.stopAllActions();
}

void Clearing::sort(Bubble& bubble, int& bombOrder) {
    // An animal that is off the grid has been freed, so it drops even when it was matched, and it
    // is counted here.
    if (bubble.is(BubbleColor::Animal) && !board_.grid.holds(bubble)) {
        bubble.bubbleAction = BubbleAction::Drop;
        board_.animals.addCheckAnimalNumber();
    }

    if (bubble.bubbleAction != BubbleAction::Drop) {
        collect(bubble);
        board_.bursts.add(bubble);
    } else if (bubble.is(BubbleColor::Bomb) && !bubble.isClosed()) {
        bubble.bubbleAction = BubbleAction::BombPending;
        board_.bombs.doBubbleBomb(bubble, bombOrder++);
    } else if (bubble.is(BubbleColor::LightBomb) && !bubble.isClosed()) {
        bubble.bubbleAction = BubbleAction::LightBombPending;
        board_.lightBombs.doLightBombNoIndex(bubble);
    } else {
        board_.drops.add(bubble);
    }
}
