// A landing without a match or a blast. It ends the combo, whatever else it clears.

#include "Board/Board.h"
#include "Board/Shot/Landing.h"
#include "Board/Visuals/Effects.h"

using namespace engine;

// Clears in a fixed order: touched pick-ups, what passing through or breaking wood calls for, a
// loose shot, then the lone shot. hasCleared gathers the results and decides whether the combo is
// reset once or twice.
void Landing::landPlainly() {
    // Kept in a local, since clearAfterPassing resets isPassedThrough.
    const bool hasPassed = shot_.isPassedThrough || !brokenWood_.empty();
    if (shot_.has(BubbleProps::Color) && (hasPassed || touchesWood_ || touchesThorn_)) {
        // The colour booster goes alone then, and what it touched has to go on holding its neighbours.
        unmarkGroup();
        shot_.isClear = true;
    }

    // The call stands first so that it runs even when hasPassed is true.
    bool hasCleared = clearTouchedPickUps() || hasPassed;
    if (hasPassed) clearAfterPassing();
    const bool hasDropped = dropIfLoose();
    board_.page.checkBubbleDownPosition();
    if (!hasDropped) hasCleared |= clearLoneShot(hasPassed);
    if (!hasCleared && touchesCloud_) {
        board_.clearing.dealComboTimes(shot_, {}, true);
        hasCleared = true;
    }

    // No mark on the grid may outlive the landing.
    for (const auto& [index, bubble] : board_.grid.getBubbles()) {
        bubble->isClear = false;
        bubble->bubbleAction = BubbleAction::Resting;
    }
    shot_.isMovingBubble = false;
    board_.combo.resetComboTimes();
    // A plain miss costs a second furball.
    if (!hasCleared) board_.combo.resetComboTimes();

    // Touched wood has the say over the sound; a cloud without wood stays silent here.
    if (touchesWood_ || !touchesCloud_) playEffect(touchesWood_ ? Sfx::WoodExplode : Sfx::NoClearBubble);
    // A shot that dropIfLoose let go has the action Drop by now and shows no mark.
    if (shot_.bubbleAction == BubbleAction::Resting) showNoMatch();
    if (!touchesCloud_ && !hasDropped) board_.page.checkBubbleUpPosition(index_);
    board_.shot.doBubbleAddAction(shot_);
}

bool Landing::clearTouchedPickUps() {
    bool hasCleared = false;
    // The list holds copies, so the erasing leaves the members whole. Each kind is a clearing of
    // its own.
    for (Vector<Bubble> pickUps : {threeMores_, addLesses_, paint_ ? Vector<Bubble>{paint_} : Vector<Bubble>{}}) {
        // One may have dropped with those before it.
        std::erase_if(pickUps, [this](Bubble* pickUp) { return !board_.grid.holds(*pickUp); });
        if (pickUps.empty()) continue;
        for (Bubble* pickUp : pickUps) pickUp->isClear = true;
        board_.clearing.dealComboTimes(shot_, BubbleSet(pickUps), true);
        hasCleared = true;
    }
    return hasCleared;
}

void Landing::clearAfterPassing() {
    BubbleSet cleared{&shot_};
    for (Bubble* wood : brokenWood_) cleared.add(*wood);
    if (touchesWood_ || touchesThorn_) shot_.isClear = true;
    if (touchesThorn_ && shot_.isPassedThrough) shot_.isThornBomb = true;

    const Vector<Bubble> hanging = board_.clearing.findConnectBubbles(cleared);
    // Touched wood or thorns have already marked the shot; this adds one that passed through a
    // bubble and has isFound unset.
    if (shot_.isPassedThrough && !shot_.isFound) shot_.isClear = true;
    board_.clearing.removeBubbleFromLayerBubbles(shot_, shot_.isClear, cleared, hanging);
    board_.combo.addComboTimes(false);
    shot_.isPassedThrough = false;
}

// Cells up to kLongRowEnd never count as loose, even without neighbours. The grid is asked first
// because an earlier step may have taken the shot off.
bool Landing::dropIfLoose() {
    // The bubble that the shot was aimed at may have gone while it flew.
    const bool isLoose =
        board_.grid.holds(shot_) && shot_.index > rules::kLongRowEnd && board_.grid.neighboursOf(shot_.index).empty();
    if (!isLoose) return false;
    shot_.bubbleState = BubbleState::Leaving;
    shot_.bubbleAction = BubbleAction::Drop;
    board_.clearing.removeBubbleFromLayerBubbles(shot_, true, {&shot_}, {});
    return true;
}

// The first case that fits wins, so wood goes before thorns and thorns before the colour booster.
// After a pass, clearAfterPassing has already dealt with the shot.
bool Landing::clearLoneShot(bool hasPassed) {
    if (hasPassed) return false;
    if (touchesWood_) {
        board_.clearing.clearAlone(shot_);
    } else if (touchesThorn_) {
        popOnThorn();
    } else if (shot_.has(BubbleProps::Color)) {
        board_.clearing.dealComboTimes(shot_, group_, true);
    } else {
        return false;
    }
    return true;
}

void Landing::showNoMatch() {
    Node* mark = playClip({"BubbleNoMatch", "BubbleNoMatch", 0.38f}, shot_, shot_.getContentCenter(), 0);
    if (mark && isTabletScreen()) mark->setScale(0.9032258f);
}
