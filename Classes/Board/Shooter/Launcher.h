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
    /// Makes it, but leaves it hidden until changeShooterArmatureFlag.
    void prepareShooterArmature(ShooterPlace place);
    void changeShooterArmatureFlag();
    void stopShooterArmature();

    void initRoleLayer();
    void doRoleShootAnimation();
    void doRoleHappyAnimation();
    void stopRoleHappy();

private:
    engine::RefPtr<engine::Node> shooterArmature_;
    std::array<engine::RefPtr<engine::Node>, kShooterPlaceCount> holders_;
    engine::RefPtr<RoleSprite> roleSprite_;
};
