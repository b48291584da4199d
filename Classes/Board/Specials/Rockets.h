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
    /// Each adds to the line what lies in the rocket's own direction, as far as the row or the view goes.
    void findLeftLineBubble(const Bubble& rocket, BubbleSet& line);
    void findLeftUpBubble(const Bubble& rocket, BubbleSet& line);
    void findRightUpBubble(const Bubble& rocket, BubbleSet& line);
    void findRightLineBubble(const Bubble& rocket, BubbleSet& line);
    /// A diagonal line ends at the top of the lines in view.
    int firstCellInView() const;
    void findLineBubble(const Bubble& rocket, rules::Direction heading, int firstCell, BubbleSet& line);
    /// The rocket leaves as its line bursts, and shakes the board.
    void doRocketBombFinishCallBack(Bubble& rocket);
    void doRocketBombFinish();
};
