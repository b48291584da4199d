#pragma once

#include <string>

#include "engine/render/Sprite.h"

class b2Body;

namespace engine {

/// A sprite that stands where a Box2D body is, its parent's space being the world's. Placing or turning the sprite,
/// by an action too, takes the body along.
class PhysicsSprite : public Sprite {
public:
    /// Shows nothing.
    static PhysicsSprite* create() { return make<PhysicsSprite>(); }
    static PhysicsSprite* createWithSpriteFrameName(const std::string& name);
    static PhysicsSprite* createWithSpriteFrame(SpriteFrame* frame);

    b2Body* getBody() const { return body_; }
    /// The world owns the body: bind null before destroying it, if the sprite is to stay on stage.
    void setBody(b2Body* body, float pointsPerUnit = 32);

    /// Takes the body's place. It happens in each step and before drawing; call it to read the position straight after
    /// stepping the world.
    void followBody();

    /// Not within a contact callback, while the world is locked.
    void setPosition(Point position) override;
    void setRotation(float degrees) override;

    void onEnter() override;
    void update(float) override { followBody(); }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    b2Body* body_ = nullptr;
    float pointsPerUnit_ = 1;
};

} // namespace engine
