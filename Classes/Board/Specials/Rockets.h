#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// A rocket clears the line that it points along, and turns after every shot.
class Rockets : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Seconds for which its trail is seen, and the rocket counted as running.
    static constexpr float kLineTime = 0.8f;

    static void addRocketSprite(Bubble& rocket);
    /// Turns it to its next direction.
    static void rotateRocketSprite(Bubble& rocket);

    /// Fires the bound rockets next to a cell.
    void doHitRocketBubbleAction(int index);
    /// Once for each rocket.
    void doRocketBombAction(Bubble& rocket);

private:
    /// The turn is over: the arrow shows the new direction.
    static void rotateCallBack(Bubble& rocket);
    /// The bound rockets next to a cell, each marked for clearing.
    engine::Vector<Bubble> checkAroundRocketBubbles(int index) const;
    /// The rocket and what it takes, each numbered by its steps along the line.
    BubbleSet getRocketBombLineBubble(Bubble& rocket);
    /// The rocket leaves as its line bursts, and shakes the board.
    void doRocketBombFinishCallBack(Bubble& rocket);
    void doRocketBombFinish();
};
