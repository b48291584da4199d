#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// What bombs, black holes, sweeps and the blasting boosters share. A blast is counted from the moment its bubble goes
/// off until its clear is over, and the end checks wait for it. It runs on that bubble, so another clear may take the
/// bubble away and the blast with it; it is then closed here.
class Blasts : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// What a row sweep or a rocket does with a bubble on its line.
    enum class Sweep { Skip = 1, SetOff, Take };

    void begin(Bubble& bubble);
    /// Does nothing for a bubble whose blast is not counted.
    void end(const Bubble& bubble);
    /// Removes the bubble, ends its blast and closes the landing.
    void finish(Bubble& bubble, int bursting = 0);
    void update();
    bool isRunning() const { return !running_.empty(); }

    /// Clears the area of a bomb, a black hole or an energy shot as one combo, and finishes.
    void clearArea(Bubble& centre);
    /// Marks a bubble that is taken. `order` staggers the sounds of the bombs that are set off.
    Sweep checkBubbleType(Bubble& bubble, int order);

private:
    BubbleSet running_;
};
