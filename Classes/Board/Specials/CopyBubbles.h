#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// A copy bubble takes the colour of a neighbour that bursts.
class CopyBubbles : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void checkCopyBubbleAround(const Bubble& bursting, BubbleColor color);

private:
    void doCloneAction(const Bubble& copy);
};
