#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The bubbles that give three shots, give one, or take one. Each shot flies to the counter as an item.
class ShotCountBubbles : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void addAdd3Sprites(Bubble& bubble);
    static void addAddLessBubble(Bubble& bubble);

    /// The bound ones next to a cell.
    engine::Vector<Bubble> checkAdd3Bubbles(int index) const;
    engine::Vector<Bubble> checkAddLessBubble(int index) const;
    /// Sends off the items of its kind; removing the bubble is up to the caller.
    void addBubbleTimeNumber(Bubble& bubble);

    /// The items in flight.
    int getAdd3Number() const { return add3Number_; }
    /// Whether the end of the level has to wait for items. If so, the last to arrive repeats the end check.
    bool holdsUpTheEnd() { return isWaitingUndo_ = add3Number_ > 0; }
    /// While one-more and one-fewer bubbles turn into each other.
    bool getIsDoingAddLessChange() const { return isDoingAddLessChange_; }

private:
    int add3Number_ = 0;
    bool isWaitingUndo_ = false;
    bool isDoingAddLessChange_ = false;
};
