#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A rocket clears the line that it points along, and turns after every shot.
class Rockets : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void addRocketSprite(Bubble& rocket);

    /// Fires the bound rockets next to a cell.
    void doHitRocketBubbleAction(int index);
    /// Once for each rocket.
    void doRocketBombAction(Bubble& rocket);
    /// The effect along its line has ended.
    void doRocketBombFinish();
};
