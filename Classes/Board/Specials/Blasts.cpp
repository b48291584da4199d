/*
 * Keeps count of running blasts and clears what they reach. Each blast is held in running_ under
 * the bubble it runs on and adds one to the flow's props action number, which holds back the end
 * check. Normally a blast ends through finish; update does the same for bubbles that were taken
 * off the page first.
 */
#include "Board/Specials/Blasts.h"

#include "Board/Board.h"

using namespace engine;

void Blasts::begin(Bubble& bubble) {
    // A bubble is counted once, however often it is begun, so one end always balances it.
    if (running_.contains(bubble)) return;
    running_.add(bubble);
    board_.flow.addPropsActionNumber();
}

void Blasts::end(const Bubble& bubble) {
    if (!running_.contains(bubble)) return;
    running_.remove(bubble);
    board_.flow.lessPropsAcrionNumber();
}

void Blasts::finish(Bubble& bubble, int bursting) {
    // One that is popping has handed its effect on, and leaves by itself.
    if (!bubble.isPopping) board_.page.removeBubble(bubble);
    // The blast must leave the count before the landing is closed, or bubbleAddCallBack would
    // still see it and skip the end check.
    end(bubble);
    board_.shot.doBubbleAddAction(bubble, bursting);
}

void Blasts::update() {
    if (running_.empty()) return;
    for (Bubble* bubble : running_.list()) {
        // A bubble without a parent no longer runs its delayed action, so its blast would never
        // end by itself.
        if (bubble->getParent()) continue;
        board_.obstacles.removeBrokenWood(bubble->index);
        board_.clearing.dropLoose(*bubble);
        finish(*bubble);
    }
}

void Blasts::clearArea(Bubble& centre) {
    const BubbleSet area = board_.clearing.searchSameColor(centre);
    for (Bubble* bubble : area.list()) {
        // Ice protects a bubble in the area from this clear, unless it is the centre itself.
        if (bubble->has(BubbleProps::Ice) && bubble != &centre) {
            bubble->isClear = false;
        } else if (bubble->is(BubbleColor::LightBomb)) {
            // The clearing sets off a light bomb that drops.
            bubble->bubbleState = BubbleState::Leaving;
            bubble->bubbleAction = BubbleAction::Drop;
        } else if (bubble->is(BubbleColor::Cloud)) {
            board_.grid.remove(*bubble);
        } else if (bubble->is(BubbleColor::Quimbs)) {
            board_.quimbs.quimbsBomb(*bubble);
        }
    }
    if (!centre.has(BubbleProps::Energy)) board_.shock.shockClearBubbleAround(area, 2);
    board_.clearing.dealComboTimes(centre, area, true);
    finish(centre);
}

Blasts::Sweep Blasts::checkBubbleType(Bubble& bubble, int order) {
    // A chained bubble is left unmarked and unchanged, and the sweep passes over it.
    if (bubble.hasChain()) return Sweep::Skip;
    if (bubble.is(BubbleColor::Cloud)) board_.grid.remove(bubble);
    if (!bubble.has(BubbleProps::Ice)) bubble.isClear = true;

    if (isWood(bubble.bubbleColor)) {
        if (!bubble.is(BubbleColor::Wood1)) bubble.bubbleAction = BubbleAction::Drop;
        board_.obstacles.breakWood(bubble);
    } else if (bubble.is(BubbleColor::Bomb)) {
        board_.bombs.doBubbleBomb(bubble, order);
        return Sweep::SetOff;
    } else if (bubble.is(BubbleColor::Quimbs)) {
        board_.quimbs.quimbsBomb(bubble);
        return Sweep::SetOff;
    }
    return Sweep::Take;
}
