/*
 * Holds the bubbles a flying shot has taken off the grid until their fate is settled. While the
 * shot flies, update marks those it reaches with oufOfBound and sees to them one call later; once
 * it has landed, resetBombBubbles deals with the unmarked rest. Each bubble leaves the set before
 * it is acted on, and its index has to stay valid, for it may go back to that cell.
 */
#include "Board/Shot/KnockedOff.h"

#include <algorithm>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

void KnockedOff::add(Bubble& bubble) {
    bubble.bubbleState = BubbleState::Leaving;
    bubble.bubbleAction = BubbleAction::KnockedOff;
    bombBubbles_.add(bubble);
    board_.grid.remove(bubble);
}

// Marking comes after the removals, so a bubble reached in this call goes in the next one, even if
// there is no moving shot by then.
void KnockedOff::update() {
    if (empty()) return;
    int order = 0;
    for (Bubble* bubble : bombBubbles_.list()) {
        if (!bubble->oufOfBound) continue;
        bombBubbles_.remove(*bubble);
        board_.locks.openIfPadlocked(*bubble);
        if (!setOffWhenReached(*bubble)) burst(*bubble, order++);
    }

    const Bubble* shot = board_.shot.getMovingBubble();
    if (!shot) return;
    for (Bubble* bubble : bombBubbles_.list()) {
        bubble->oufOfBound |= bubble->getPosition().distanceTo(shot->getPosition()) <= board_.metrics.snapDistance;
    }
}

void KnockedOff::resetBombBubbles(const Bubble& shot) {
    for (Bubble* bubble : bombBubbles_.list()) {
        // Marked bubbles have been reached and are left to the next update.
        if (bubble->oufOfBound) continue;
        bombBubbles_.remove(*bubble);
        board_.locks.openIfPadlocked(*bubble);
        if (bubble->has(BubbleProps::Ice)) board_.ice.doIceRemoveAction(*bubble);

        if (shot.has(BubbleProps::Fire)) {
            if (!setOff(*bubble)) board_.bursts.doHollowBubbleClearAction(*bubble);
        } else {
            bubble->isClear = false;
            bubble->bubbleAction = BubbleAction::Resting;
            bubble->bubbleState = BubbleState::OnBoard;
            board_.grid.add(*bubble, bubble->index);
        }
    }
}

bool KnockedOff::holdsCell(int cell) const {
    return std::ranges::any_of(bombBubbles_.list(), [cell](const Bubble* bubble) { return bubble->index == cell; });
}

// False leaves the bubble as it was, so the caller has to clear it.
bool KnockedOff::setOff(Bubble& bubble) {
    switch (bubble.bubbleColor) {
        case BubbleColor::LightBomb:
            board_.lightBombs.doLightBombNoIndex(bubble);
            return true;
        case BubbleColor::Bomb:
            board_.bombs.doBubbleBomb(bubble, 0);
            return true;
        case BubbleColor::Animal:
            board_.animals.freeAtOnce(bubble);
            return true;
        case BubbleColor::ThreeMoreShots:
            board_.shotCountBubbles.addBubbleTimeNumber(bubble);
            playEffect(Sfx::ClearBubble);
            board_.bursts.doHollowBubbleClearAction(bubble);
            return true;
        case BubbleColor::Cloud:
            board_.clouds.doCloudBubbleBombAction(bubble);
            return true;
        case BubbleColor::Quimbs:
            board_.quimbs.quimbsBomb(bubble);
            return true;
        default:
            return false;
    }
}

bool KnockedOff::setOffWhenReached(Bubble& bubble) {
    if (bubble.is(BubbleColor::OneMoreShot, BubbleColor::OneFewerShot)) {
        board_.shotCountBubbles.addBubbleTimeNumber(bubble);
        board_.page.removeBubble(bubble);
    } else if (bubble.is(BubbleColor::Paint)) {
        board_.paint.doPaintBubbleBombAction(bubble);
        board_.page.removeBubble(bubble);
    } else if (bubble.checkWhetherIsRocketBubble() && !bubble.isRocketBomb) {
        board_.grid.add(bubble, bubble.index);
        board_.rockets.doRocketBombAction(bubble);
    } else {
        return setOff(bubble);
    }
    return true;
}

void KnockedOff::burst(Bubble& bubble, int order) {
    if (bubble.has(BubbleProps::Ice)) board_.ice.doIceRemoveAction(bubble);
    if (bubble.has(BubbleProps::Fly)) board_.flyers.removeBubbleFlyDragon(bubble);
    // Orders 0 to 5 wait 0.035 seconds, order 10 waits 0.025, and from 13 on it is 0.02. The order
    // counts only the plain bursts of one update.
    const float soundDelay = std::clamp(0.035f - (order - 5) * 0.002f, 0.02f, 0.035f);
    board_.runLater(soundDelay, [] { playEffect(Sfx::ClearBubble); });
    board_.bursts.doHollowBubbleClearAction(bubble);
}
