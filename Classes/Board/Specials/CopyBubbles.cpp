/*
 * Turns each copy bubble next to a bursting one into the colour the caller passes in, starting a
 * clip at its place on the screen just before the change.
 */
#include "Board/Specials/CopyBubbles.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using namespace engine;

void CopyBubbles::checkCopyBubbleAround(const Bubble& bursting, BubbleColor color) {
    for (Bubble* copy : board_.grid.neighboursOf(bursting.index)) {
        if (!copy->is(BubbleColor::Copy)) continue;
        doCloneAction(*copy);
        copy->changeColor(color);
    }
}

void CopyBubbles::doCloneAction(const Bubble& copy) {
    playClip({"CloneAction", "CloneAction", 0.5f}, board_.layer, board_.page.screenPositionOf(copy), BoardZ::kFront);
}
