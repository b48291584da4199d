#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A gift hides a bubble, and opens with a bonus when a neighbour bursts.
class Gifts : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void checkGiftBubbleAround(const Bubble& bursting);

private:
    void doGiftBubbleBomb(Bubble& gift);
    void doGiftBubbleArmature(const Bubble& gift);
    void showGiftBonusBubble(Bubble& gift);
    void addGiftBubbleScore(const Bubble& gift);
};
