#pragma once

#include <set>

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"
#include "Board/Rules/Cells.h"

/// A bubble that carries a small dragon does not drop: it is held back until the shot has settled, and then flies to a
/// free cell, which it takes on the grid as it sets off.
class Flyers : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Keeps a flyer that has lost its hold, and the grid, from dropping.
    void holdBack(Bubble& flyer, bool isActing);
    /// Sends those off that were held back, after the changes that follow every shot.
    void doDropFlyBubblesAction();
    /// The dragon, if there is one, leaves a bubble that is cleared.
    void removeBubbleFlyDragon(Bubble& bubble);
    /// No longer counts a bubble as held back, flying or idling.
    void forget(Bubble& bubble);

    /// Keeps up to three of the dragons on screen busy with an idle animation.
    void checkBubbleToDoWait();
    void waitAnimationEnd(Bubble& flyer);
    void stopFlyBubbleAniamtion();

    /// Those that are held back.
    const BubbleSet& getDropFlyBubbles() const { return dropFlyBubbles_; }
    bool isUnderWay() const { return !dropFlyBubbles_.empty() || getDropFlyNumber() != 0; }
    /// How many are flying to their cells.
    int getDropFlyNumber() const { return flying_.size(); }
    /// How many play their idle animation.
    int getWaitFlyNumber() const { return idling_.size(); }

private:
    void clearHeldBack();
    /// Flies it to a cell drawn for it, or clears it when there is none.
    void sendOff(Bubble& flyer);
    /// The free cells that can be reached from below the board; mostly those next to its own kind, if there are any.
    std::vector<int> getCanFlyToIndexArray(BubbleColor kind) const;
    std::vector<int> findReachableCells() const;
    /// Adds the free cells around one.
    void checkBubbleAroundNoneIndex(int index, std::set<int>& free) const;
    void doBubbleFlyAction(Bubble& flyer, int cell);
    void flyToIndexFinished(Bubble& flyer);
    void endFlight(Bubble& flyer);
    /// It no longer counts as idling.
    void lessWaitFlyNumber(Bubble& flyer) { idling_.remove(flyer); }
    /// The line of the lowest bubble as it was when the flock set off.
    int getLastLineNumber() const { return rules::getLineNumberWithIndex(lastBubbleIndex_); }
    /// Counted by the bubble, each at most once. When the last flyer has settled, the board is stacked anew and may
    /// move up.
    void addDropFlyNumber(Bubble& flyer);
    void lessDropFlyNumber(Bubble& flyer);
    void addWaitFlyNumber(Bubble& flyer);
    /// Takes the dragon and its mark off a bubble. One that showed the mark sends its dragon flying away.
    void removeFLyDragonSprite(Bubble& bubble);
    void doSkarnelOnlyFlyAnimation(Bubble& bubble);

    BubbleSet dropFlyBubbles_;
    BubbleSet flying_;
    BubbleSet idling_;
    /// The lowest bubble before a flock set off, so that it fills the line below and does not grow a tail.
    int lastBubbleIndex_ = 0;
};
