#include "Board/Specials/Locks.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"

using engine::actions::after;

namespace {

/// The pieces that carry a chain on in each direction from its padlock, and those that end it, in both designs.
constexpr struct {
    rules::Direction direction;
    int middles[2];
    int ends[2];
} kChains[] = {
    {rules::Direction::Left, {22, 25}, {28, 34}},      {rules::Direction::UpLeft, {23, 26}, {29, 35}},
    {rules::Direction::UpRight, {24, 27}, {30, 36}},   {rules::Direction::Right, {22, 25}, {31, 37}},
    {rules::Direction::DownRight, {23, 26}, {32, 38}}, {rules::Direction::DownLeft, {24, 27}, {33, 39}},
};

} // namespace

void Locks::openIfPadlocked(Bubble& bubble) {
    if (!bubble.hasPadlock()) return;
    doRemoveLockAction(bubble, 0);
    checkLockBubbles(bubble);
}

void Locks::checkLockBubbles(Bubble& padlock) {
    for (const auto& [direction, middles, ends] : kChains) {
        int cell = padlock.index;
        for (int steps = 1;; ++steps) {
            cell = rules::searchBubbleWithDirection(direction, cell);
            Bubble* link = findLink(cell);
            if (!link) break;
            const bool goesOn = engine::contains(middles, link->bubbleLockProps);
            if (goesOn || engine::contains(ends, link->bubbleLockProps)) doRemoveLockAction(*link, steps);
            if (!goesOn) break;
        }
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
    bubble.runAction(after(steps * 0.2f, [this, &bubble] { doLockBombAction(bubble); }));
}

void Locks::doLockBombAction(Bubble& bubble) {
    playLockBombEffect(board_.page.screenPositionOf(bubble));
    bubble.removeLockSprite();
}

void Locks::playLockBombEffect(engine::Point position) {
    playClip({"LockPropBomb", "LockPropBomb", 1}, board_.layer, position, BoardZ::kFront);
}
