#pragma once

#include "engine/animation/PhysicsSprite.h"

/// What a body is. The numbers of the furballs are their ranks.
enum class BodyName { Bubble, FurballTwo, FurballFifth, FurballDouble };

/// In rising order: green and purple add points to a bubble that touches them, and yellow multiplies its barrel.
enum class PurBallKind { None, Green, Purple, Yellow };

/// What a body has collected on its way down.
struct BubbleUserData {
    BodyName bodyName = BodyName::Bubble;
    /// A falling bubble's own points; for a furball, its slot.
    int bubbleScore = 0;
    /// Each adds the barrel's value once more.
    int doubleTimes = 0;
    bool isHit = false;
    /// Brightens with every furball that is touched; may be null.
    engine::RefPtr<engine::Node> light;
    /// A furball's new kind that waits for it to have flown in.
    PurBallKind toFlagIndex = PurBallKind::None;
};

/// A falling bubble or a furball. Its Box2D body points back at it.
class BodySprite : public engine::PhysicsSprite {
public:
    BubbleUserData userData;
};
