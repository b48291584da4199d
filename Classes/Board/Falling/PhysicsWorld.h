#pragma once

#include <memory>

#include "Board/BoardComponent.h"

class b2Body;
class b2World;
class BodySprite;
class MyContactListener;

/// The Box2D world of the board, with its walls and the rims of the barrels.
class PhysicsWorld : public BoardComponent {
public:
    explicit PhysicsWorld(Board& board);
    ~PhysicsWorld();

    void initBox2D();
    b2World& getWorld() const { return *world_; }
    /// Does nothing under a dialog.
    void step(float dt);
    void setIsAlertShow(bool isShown) { isAlertShow_ = isShown; }

    /// Closes the top and eases gravity.
    void prepareForSpareShots();
    /// Takes a sprite off the screen and its body out of the world.
    void destroy(BodySprite& sprite);

private:
    std::unique_ptr<MyContactListener> contactListener_;
    std::unique_ptr<b2World> world_;
    b2Body* wrapWallBody_ = nullptr;
    bool isAlertShow_ = false;
};
