/*
 * Wears wood down one level at a time and finds wood and thorns next to a cell. Wood3 turns into
 * Wood2 and Wood2 into Wood1; a hit on Wood1 marks it as cleared and counts it towards the goal,
 * but does not take it off the board.
 */
#include "Board/Specials/Obstacles.h"

#include <algorithm>

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/GameAnimationCache.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;
using enum BubbleColor;

Vector<Bubble> Obstacles::checkWoodBubbles(int index) const {
    return board_.grid.boundNeighboursOf(index, Wood1, Wood2, Wood3);
}

void Obstacles::breakWood(Bubble& wood) {
    // Read before the colour changes, or Wood2 that has just become Wood1 would splinter as if it
    // were broken.
    const bool isBroken = wood.is(Wood1);
    if (isBroken) {
        wood.isClear = true;
        board_.goal.lessToClearBubbleNumber(wood);
    } else {
        wood.changeColor(wood.is(Wood3) ? Wood2 : Wood1);
    }
    doWoodExplodeParticleAction(wood, isBroken);
}

void Obstacles::removeBrokenWood(int index) {
    for (Bubble* wood : board_.grid.neighboursOf(index)) {
        // Being Wood1 is not enough, since wood with one hit left looks the same.
        if (wood->is(Wood1) && wood->isDealClearNumber) board_.page.removeBubble(*wood);
    }
}

void Obstacles::doWoodExplodeParticleAction(const Bubble& wood, bool isBroken) {
    Node* splinters = GameAnimationCache::sharedInstance()->createParticle(isBroken ? GameParticle::WoodBreak
                                                                                    : GameParticle::WoodCrack);
    if (addAt(board_.layer, splinters, board_.page.screenPositionOf(wood), BoardZ::kShooter)) {
        splinters->runAction(sequence(delay(3), removeSelf()));
    }
}

bool Obstacles::checkWhetherHaveThornBubble(int index) const {
    return std::ranges::any_of(board_.grid.neighboursOf(index), [](Bubble* bubble) { return bubble->is(Thorn); });
}
