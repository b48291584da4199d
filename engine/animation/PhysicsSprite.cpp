/*
 * Keeps a sprite and a Box2D body in the same place, in both directions. `followBody` copies body
 * to sprite, while the overridden setters move the sprite and then the body.
 */
#include "engine/animation/PhysicsSprite.h"

#include <box2d/b2_body.h>

#include "engine/render/SpriteFrameCache.h"

namespace engine {

PhysicsSprite* PhysicsSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared().get(name));
}

PhysicsSprite* PhysicsSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<PhysicsSprite>(&Sprite::setSpriteFrame, frame);
}

void PhysicsSprite::setBody(b2Body* body, float pointsPerUnit) {
    // Binding moves the sprite to the body, not the body to the sprite.
    body_ = body;
    pointsPerUnit_ = pointsPerUnit;
    followBody();
}

void PhysicsSprite::followBody() {
    if (!body_) return;
    // The base setters are named outright, since the overrides would write back into the body. At
    // 32 points per unit, (2, 3) becomes (64, 96).
    Sprite::setPosition(Point{body_->GetPosition().x, body_->GetPosition().y} * pointsPerUnit_);
    Sprite::setRotation(-toDegrees(body_->GetAngle()));
}

void PhysicsSprite::setPosition(Point position) {
    Sprite::setPosition(position);
    if (body_) body_->SetTransform({position.x / pointsPerUnit_, position.y / pointsPerUnit_}, body_->GetAngle());
}

void PhysicsSprite::setRotation(float degrees) {
    Sprite::setRotation(degrees);
    if (body_) body_->SetTransform(body_->GetPosition(), -toRadians(degrees));
}

void PhysicsSprite::onEnter() {
    Sprite::onEnter();
    scheduleUpdate();
}

void PhysicsSprite::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Catches a body that moved after this step's update.
    followBody();
    Sprite::visit(renderer, parentToWorld);
}

} // namespace engine
