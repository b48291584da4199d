#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// A bubble that carries a small dragon does not drop: it flies to a free cell.
class Flyers : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void addFlyMark(Bubble& bubble);

    /// Keeps a flyer that has lost its hold, and the grid, from dropping. It drops when this is false.
    bool holdBack(Bubble& flyer, bool isActing);
    /// Sends those off that were held back, after the changes that follow every shot.
    void doDropFlyBubblesAction();
    /// The dragon, if there is one, leaves a bubble that is cleared.
    void removeBubbleFlyDragon(Bubble& bubble);

    void checkBubbleToDoWait();
    void waitAnimationEnd(Bubble& flyer);
    void stopFlyBubbleAniamtion();

    /// Those that are held back.
    const BubbleSet& getDropFlyBubbles() const { return dropFlyBubbles_; }
    bool isUnderWay() const { return !dropFlyBubbles_.empty() || dropFlyNumber_ != 0; }
    /// How many play their idle animation.
    int getWaitFlyNumber() const { return waitFlyNumber_; }
    void setIsShotBubble(bool hasShot) { isShotBubble_ = hasShot; }

private:
    BubbleSet dropFlyBubbles_;
    int dropFlyNumber_ = 0;
    int waitFlyNumber_ = 0;
    bool isShotBubble_ = false;
};
