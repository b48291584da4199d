/*
 * Makes one pass over the lowest lines for each released shot, and passes each bubble to the
 * component that changes its kind.
 */
#include "Board/Specials/ShotChanges.h"

#include <utility>

#include "Board/Board.h"

using namespace engine;

void ShotChanges::changePropsBubbleStatus() {
    // The flag is used up here, so a repeated call for the same shot changes nothing.
    if (!std::exchange(isShotBubble_, false)) return;
    Vector<Bubble> swapping;
    for (Bubble* bubble : board_.grid.lowestLines(board_.metrics.bandLines())) {
        // The face counts as it was before this change.
        const bool isOpen = !bubble->isClosed();
        if (bubble->openCloseStatus != BubbleOpenCloseStatus::None)
            board_.monsters.doMonsterFaceChangeArmature(*bubble);

        if (isOpen && bubble->checkWhetherIsRocketBubble()) {
            Rockets::rotateRocketSprite(*bubble);
        } else if (isOpen && bubble->is(BubbleColor::OneMoreShot, BubbleColor::OneFewerShot)) {
            swapping.push_back(bubble);
        } else if (bubble->has(BubbleProps::LayeredIce)) {
            board_.ice.updateLimitIceStatus(*bubble);
        }
    }
    // Swapped as one group, so that they share one sound and one busy period.
    board_.shotCountBubbles.changeAddLessBubbles(swapping);
}
