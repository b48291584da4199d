#include "Board/Specials/Locks.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using engine::actions::after;

void Locks::openIfPadlocked(Bubble& bubble) {
    if (!bubble.hasPadlock()) return;
    doRemoveLockAction(bubble, 0);
    checkLockBubbles(bubble);
}

void Locks::checkLockBubbles(Bubble&) {}

void Locks::doRemoveLockAction(Bubble& bubble, int steps) {
    bubble.bubbleLockProps = 0;
    if (steps == 0) {
        doLockBombAction(bubble);
        return playEffect(Sfx::LockBomb);
    }
    bubble.runAction(after(steps * 0.18f, [] { playEffect(Sfx::LockBomb); }));
    bubble.runAction(after(steps * 0.2f, [this, &bubble] { doLockBombAction(bubble); }));
}

void Locks::doLockBombAction(Bubble& bubble) {
    playClip({"LockPropBomb", "LockPropBomb", 1}, board_.layer, board_.page.screenPositionOf(bubble), BoardZ::kFront);
    bubble.removeLockSprite();
}
