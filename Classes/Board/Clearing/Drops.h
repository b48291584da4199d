#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// The bubbles that no longer hang. They stay on the page until their locks have burst and their fog has lifted, and
/// then turn into falling bodies.
class Drops : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void add(Bubble& bubble);
    /// Drops a bubble of a finished board without waiting for anything.
    void doDeadLineCreatePhysicSprite(Bubble& bubble);
    void update();

    int size() const { return dropBubbles_.size(); }
    bool empty() const { return dropBubbles_.empty(); }
    const BubbleSet& getDropBubbles() const { return dropBubbles_; }

private:
    bool checkWhetherDropBubbleHaveLock() const;
    void openLocks();
    void goCreatePhysicSprite(Bubble& bubble);
    void fogActionCallBack(Bubble& bubble);

    BubbleSet dropBubbles_;
};
