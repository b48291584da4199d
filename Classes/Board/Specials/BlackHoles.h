#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Black holes: the first shot that lands next to one is swallowed, and the second makes it explode.
class BlackHoles : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createBlackHoleArmature(Bubble& hole);

    /// The first bound black hole next to a cell, or null.
    Bubble* checkWhetherHitBlackHole(int index) const;
    /// It has swallowed its first shot, and waits for the second.
    void doBlackHoleLevel1Action(Bubble& hole);
    /// A hole that has swallowed a shot shows it while its face is open, and stands still while it is closed.
    static void playReadyAction(Bubble& hole);
    static void stopReadyAction(Bubble& hole);
    /// Once for each hole. Closes the landing when the blast is over.
    void doHitBlackHoleBomb(Bubble& hole);

private:
    /// The explosion, which the hole does not outlast.
    void doBlackHoleBombAction(Bubble& hole);
    /// Clears the hole and its neighbours.
    void blackHoleBombCallBack(Bubble& hole);
};
