/*
 * Frees a padlocked bubble and bursts the chains that run from it. The padlock's own piece goes
 * first, then a straight walk starts from its cell in each of six directions and frees one linked
 * bubble after another until a piece ends the chain. Lock codes are zeroed at once while the
 * bursts wait longer the further out they are, so the bubbles count as unlocked before the picture
 * shows it.
 */
#include "Board/Specials/Locks.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using engine::actions::after;

// Each chain walk names the pieces that carry a chain on in its direction, and those that end it, in both designs.

void Locks::openIfPadlocked(Bubble& bubble) {
    if (!bubble.hasPadlock()) return;
    doRemoveLockAction(bubble, 0);
    checkLockBubbles(bubble);
}

void Locks::checkLockBubbles(Bubble& padlock) {
    const int index = padlock.index;
    doLeftLockAction(index);
    doLeftUpLockAction(index);
    doRightUpLockAction(index);
    doRightLockAction(index);
    doRightDownLockAction(index);
    doLeftDownLockAction(index);
}

void Locks::doLeftLockAction(int index) {
    // Middle pieces serve both ways along a line: Left and Right share 22 and 25, but not their
    // ends.
    removeChain(index, rules::Direction::Left, {22, 25}, {28, 34});
}

void Locks::doLeftUpLockAction(int index) {
    removeChain(index, rules::Direction::UpLeft, {23, 26}, {29, 35});
}

void Locks::doRightUpLockAction(int index) {
    removeChain(index, rules::Direction::UpRight, {24, 27}, {30, 36});
}

void Locks::doRightLockAction(int index) {
    removeChain(index, rules::Direction::Right, {22, 25}, {31, 37});
}

void Locks::doRightDownLockAction(int index) {
    removeChain(index, rules::Direction::DownRight, {23, 26}, {32, 38});
}

void Locks::doLeftDownLockAction(int index) {
    removeChain(index, rules::Direction::DownLeft, {24, 27}, {33, 39});
}

void Locks::removeChain(int cell, rules::Direction direction, const Pieces& middles, const Pieces& ends) {
    // With 22, 22, 28 to the left of a padlock, the three are freed with steps 1, 2 and 3. A code
    // from neither list stops the walk and is left alone.
    for (int steps = 1;; ++steps) {
        cell = rules::searchBubbleWithDirection(direction, cell);
        Bubble* link = findLink(cell);
        if (!link) break;
        // Has to be read before doRemoveLockAction, which sets the code to 0.
        const bool goesOn = engine::contains(middles, link->bubbleLockProps);
        if (goesOn || engine::contains(ends, link->bubbleLockProps)) doRemoveLockAction(*link, steps);
        if (!goesOn) break;
    }
}

Bubble* Locks::findLink(int cell) const {
    if (Bubble* bubble = board_.grid.at(cell)) return bubble;
    for (Bubble* dropping : board_.drops.getDropBubbles().list()) {
        if (dropping->index == cell) return dropping;
    }
    return nullptr;
}

void Locks::doRemoveLockAction(Bubble& bubble, int steps) {
    bubble.bubbleLockProps = 0;
    if (steps == 0) {
        doLockBombAction(bubble);
        return playEffect(Sfx::LockBomb);
    }
    bubble.runAction(after(steps * 0.18f, [] { playEffect(Sfx::LockBomb); }));
    // The third link sounds at 0.54 seconds and bursts at 0.6.
    bubble.runAction(after(steps * 0.2f, [this, &bubble] { doLockBombAction(bubble); }));
}

void Locks::doLockBombAction(Bubble& bubble) {
    playLockBombEffect(board_.page.screenPositionOf(bubble));
    bubble.removeLockSprite();
}

void Locks::playLockBombEffect(engine::Point position) {
    playClip({"LockPropBomb", "LockPropBomb", 1}, board_.layer, position, BoardZ::kFront);
}
