/*
 * Owns the Box2D world and its contact listener for the board. initBox2D must run first, since the
 * other methods use the world and the wall body it makes.
 */
#include "Board/Falling/PhysicsWorld.h"

#include <box2d/b2_world.h>

#include "Board/Board.h"
#include "Board/Falling/BodySprite.h"
#include "Board/Falling/KREasyBox2d.h"
#include "Board/Falling/MyContactListener.h"

PhysicsWorld::PhysicsWorld(Board& board) : BoardComponent(board) {}

// Defined here because the unique_ptr members need the complete types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::initBox2D() {
    contactListener_ = std::make_unique<MyContactListener>();
    contactListener_->setContactDelegate(&board_.purBalls);
    world_ = KREasyBox2d::createWorld();
    // The world keeps a plain pointer, so the listener has to outlive it.
    world_->SetContactListener(contactListener_.get());
    wrapWallBody_ = KREasyBox2d::createWrapWall(*world_);
    KREasyBox2d::createWorldEdge(*world_);
}

void PhysicsWorld::step(float dt) {
    constexpr int kIterations = 8;
    if (!isAlertShow_) world_->Step(dt, kIterations, kIterations);
}

void PhysicsWorld::prepareForSpareShots() {
    KREasyBox2d::createWarpTopWall(*wrapWallBody_);
    world_->SetGravity({0, -25});
}

void PhysicsWorld::destroy(BodySprite& sprite) {
    // The body is fetched before the sprite lets go of it, and the sprite leaves its parent last
    // because that may free it.
    b2Body* body = sprite.getBody();
    sprite.setBody(nullptr);
    world_->DestroyBody(body);
    sprite.removeFromParent();
}
