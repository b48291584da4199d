#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// The bubbles that a shot takes off the grid in passing: hollow ones, and all that fire burns. They are taken as soon
/// as they are on its line, and go when it reaches them.
class KnockedOff : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void add(Bubble& bubble);
    bool empty() const { return bombBubbles_.empty(); }
    void update();
    /// Settles those that the shot, now landed, has not reached: fire clears them, any other shot puts them back.
    void resetBombBubbles(const Bubble& shot);
    /// Whether this cell belongs to one of them, which may yet come back to it: a rocket when it is reached, any other
    /// bubble when it is not.
    bool holdsCell(int cell) const;

private:
    /// For the kinds that act whichever way they are reached. False for the others.
    bool setOff(Bubble& bubble);
    /// False for a bubble that simply bursts.
    bool setOffWhenReached(Bubble& bubble);
    void burst(Bubble& bubble, int order);

    BubbleSet bombBubbles_;
};
