#pragma once

#include "Board/BoardComponent.h"

/// What changes among the lowest lines after every shot: faces open or close, rockets turn, one-more and one-fewer
/// bubbles trade places, and layered ice thaws.
class ShotChanges : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// A shot has been released.
    void setIsShotBubble(bool hasShot) { isShotBubble_ = hasShot; }
    /// Once for each shot.
    void changePropsBubbleStatus();

private:
    bool isShotBubble_ = false;
};
