#pragma once

#include <optional>

#include "Board/BoardComponent.h"
#include "engine/core/Geometry.h"

/// The player's finger on the board: dragging above the shooter aims, letting go shoots, and a tap on the shooter
/// swaps its bubbles.
class Aim : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Whether the board takes the touch.
    bool touchBegan(engine::Point touch);
    void touchMoved(engine::Point touch);
    void touchEnded(engine::Point touch);
    /// Shoots like a release.
    void touchCancelled(engine::Point touch);

    bool isTouching() const { return isTouching_; }
    /// Whether a touch that began now would aim.
    bool canAim() const;

private:
    bool isShooterArmed() const;
    /// False when the touch is refused.
    bool tapShooter();
    /// Turns the arrow towards the touch. None when it is too low to aim with.
    std::optional<float> setDirection(engine::Point touch);
    bool isSwapTap(engine::Point touch) const;
    void release(engine::Point touch);

    /// The touch began on the shooter.
    bool isTouchBegan_ = false;
    /// Some touch has been taken for aiming or swapping; never cleared.
    bool isTouchAccepted_ = false;
    bool isTouching_ = false;
};
