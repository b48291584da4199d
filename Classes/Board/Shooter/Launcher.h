#pragma once

#include <array>

#include "Board/BoardComponent.h"
#include "Board/Shooter/ShooterPlace.h"
#include "engine/scene/Node.h"

class RoleSprite;

/// What stands around the shooter's bubbles: the launcher, a holder for each place, and the character when there is
/// one.
class Launcher : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    void initDirect();
    /// Null when its animation is missing.
    engine::Node* getShooterArmature() const { return shooterArmature_; }

    /// Makes or removes the holder of a place.
    void showShooterArmature(ShooterPlace place, bool show);
    void showShooterUpArmature(bool show);
    void showShooterDownArmature(bool show);
    void showShooterQueueArmature(bool show);
    /// Makes it, but leaves it hidden until changeShooterArmatureFlag.
    void prepareShooterArmature(ShooterPlace place);
    void changeShooterArmatureFlag();
    void stopShooterArmature();

    void initRoleLayer();
    void doRoleShootAnimation();
    void doRoleHappyAnimation();
    void stopRoleHappy();

private:
    engine::RefPtr<engine::Node>& holderOf(ShooterPlace place);
    void showHolder(ShooterPlace place, bool show);
    std::array<engine::Node*, kShooterPlaceCount> holders() const;

    engine::RefPtr<engine::Node> shooterArmature_;
    /// The holders behind the ready, wait and queue places.
    engine::RefPtr<engine::Node> shooterUpArmature_;
    engine::RefPtr<engine::Node> shooterDownArmature_;
    engine::RefPtr<engine::Node> shooterQueueArmature_;
    engine::RefPtr<RoleSprite> roleSprite_;
};
