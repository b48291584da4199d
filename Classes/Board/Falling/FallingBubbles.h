#pragma once

#include "Board/BoardComponent.h"
#include "engine/core/Containers.h"

class BodySprite;

/// The bodies on their way into the barrels: dropped bubbles, and the spare shots of a won level. Each scores once,
/// in a barrel, or for itself alone where it comes to rest.
class FallingBubbles : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Makes the body for a bubble of the page, which is the caller's to remove. Null for the last bubbles of a
    /// cleared board near the top, which only score.
    BodySprite* createBubblePhysicsSprite(Bubble& bubble);
    /// The same for a bubble in the shooter.
    void addSpareShot(const Bubble& bubble);

    void update();
    /// Scores the bodies that would be caught above the ceiling of the spare shots.
    void fixUpDeadLineBubbles();

    bool empty() const { return physicsSprites_.empty() && endPhysicsSprites_.empty(); }
    const engine::Vector<BodySprite>& getPhysicsSprites() const { return physicsSprites_; }

private:
    void launch(BodySprite& body, int zOrder, engine::Vector<BodySprite>& list);
    void scoreBodies(engine::Vector<BodySprite>& list, float barrelHeight);
    void scoreWithoutBarrel(BodySprite& body);

    engine::Vector<BodySprite> physicsSprites_;
    engine::Vector<BodySprite> endPhysicsSprites_;
};
