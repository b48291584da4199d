#pragma once

#include "Board/BoardComponent.h"

/// The bonus of a won level: the shots that are left are fired into the air, one by one, to fall into the barrels.
class SpareShots : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void fire(int count);
    /// Until the last one has become a body.
    bool isFiring() const { return unfired_ > 0; }

private:
    void doShootExcessBubbles();
    void createEndPhysicBubble(Bubble* bubble);

    int unfired_ = 0;
};
