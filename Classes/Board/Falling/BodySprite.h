#pragma once

#include "engine/animation/PhysicsSprite.h"

/// What a body is. The numbers of the furballs are their ranks.
enum class BodyName { Bubble, FurballTwo, FurballFifth, FurballDouble };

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
};

/// A falling bubble or a furball. Its Box2D body points back at it.
class BodySprite : public engine::PhysicsSprite {
public:
    BubbleUserData userData;
};
