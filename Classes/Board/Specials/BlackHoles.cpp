/*
 * Moves a black hole from waiting, through ready, to its explosion. The level stored on the bubble
 * guards the last step, and the blast is counted in Blasts until clearArea finishes it, which also
 * closes the landing.
 */
#include "Board/Specials/BlackHoles.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

namespace {

Armature* swirlOf(const Bubble& hole) {
    return hole.getAttachment<Armature>(Attachment::KindArmature);
}

} // namespace

void BlackHoles::createBlackHoleArmature(Bubble& hole) {
    // A swirl that is already attached is shown again, so repeated calls do not stack a second
    // one.
    if (Armature* swirl = swirlOf(hole)) return swirl->setVisible(true);
    hole.attachKindLoop("BlackHole", "HoleWait", 1);
}

Bubble* BlackHoles::checkWhetherHitBlackHole(int index) const {
    return board_.grid.firstBoundNeighbourOf(index, BubbleColor::BlackHole);
}

void BlackHoles::doBlackHoleLevel1Action(Bubble& hole) {
    hole.blackHoleLevel = BlackHoleLevel::Ready;
    playEffect(Sfx::BlackHoleIn);
    playReadyAction(hole);
}

void BlackHoles::playReadyAction(Bubble& hole) {
    if (Armature* swirl = swirlOf(hole)) swirl->playLoop("HoleReady");
}

void BlackHoles::stopReadyAction(Bubble& hole) {
    if (Armature* swirl = swirlOf(hole)) swirl->stopAnimation();
}

void BlackHoles::doHitBlackHoleBomb(Bubble& hole) {
    // The level is set to Gone at once, so a second hit during the delay does nothing.
    if (std::exchange(hole.blackHoleLevel, BlackHoleLevel::Gone) == BlackHoleLevel::Gone) return;
    board_.flyers.removeBubbleFlyDragon(hole);
    // Counting starts before the 0.2 second delay; otherwise the level could be judged over while
    // the explosion is pending.
    board_.blasts.begin(hole);
    doBlackHoleBombAction(hole);
}

void BlackHoles::doBlackHoleBombAction(Bubble& hole) {
    playClip({"BlackHole", "HoleBomb", 1}, board_.layer, board_.page.screenPositionOf(hole), BoardZ::kFront);
    playEffect(Sfx::BlackHoleBomb);
    hole.hideForGood();
    hole.detach(Attachment::KindArmature);
    hole.runAction(after(0.2f, [this, &hole] { blackHoleBombCallBack(hole); }));
}

void BlackHoles::blackHoleBombCallBack(Bubble& hole) {
    board_.blasts.clearArea(hole);
}
