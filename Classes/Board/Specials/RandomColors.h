#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Bubbles that take another colour after every shot.
class RandomColors : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Without `all`, only those in the rows on screen.
    void changeRandomBubbleColor(bool all);
};
