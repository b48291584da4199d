#pragma once

#include <array>

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Padlocks and their chains. A chained bubble cannot be matched or set off until its padlock has been cleared.
class Locks : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void openIfPadlocked(Bubble& bubble);
    /// Frees a bubble at once; its piece bursts after those of `steps` bubbles before it.
    void doRemoveLockAction(Bubble& bubble, int steps);

private:
    /// Bursts the chains that run from a padlock.
    void checkLockBubbles(Bubble& padlock);
    /// Each bursts the chain that runs from the padlock in a cell in one direction.
    void doLeftLockAction(int index);
    void doLeftUpLockAction(int index);
    void doRightUpLockAction(int index);
    void doRightLockAction(int index);
    void doRightDownLockAction(int index);
    void doLeftDownLockAction(int index);
    /// Two lock codes for each design of chain.
    using Pieces = std::array<int, 2>;
    void removeChain(int cell, rules::Direction direction, const Pieces& middles, const Pieces& ends);
    /// The bubble in a cell, or the one that is about to drop from it.
    Bubble* findLink(int cell) const;
    void doLockBombAction(Bubble& bubble);
    /// The burst of a lock piece, at a point of the screen.
    void playLockBombEffect(engine::Point position);
};
