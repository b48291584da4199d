#pragma once

#include <array>
#include <vector>

#include "Board/BoardComponent.h"
#include "Board/Falling/BodySprite.h"
#include "Board/Falling/MyContactListener.h"
#include "engine/core/Object.h"

namespace engine {
class Armature;
}

/// The furballs that hover over the barrels. A combo brings them and makes them better; a miss sends them away.
class PurBalls : public BoardComponent, public MyContactDelegate {
public:
    static constexpr int kSlotCount = 5;

    using BoardComponent::BoardComponent;

    /// Fills an empty slot, or else raises one of the lowest kind.
    void addOrUpgrade();
    void sendBestAway();
    int count(PurBallKind kind) const { return static_cast<int>(slotsOf(kind).size()); }

    /// A falling bubble has touched the one in this slot.
    void doBullHitAction(int slot) override;

private:
    std::vector<int> slotsOf(PurBallKind kind) const;
    bool isFlyingIn(int slot) const;
    void createRedPurBall(int slot, PurBallKind kind);
    void doBallMoveActions(int slot);
    /// It has arrived: it collides from now on, and takes a kind that it was given on the way.
    void ballMoveActionCallBack(int slot);
    void changePurBallAction(int slot, PurBallKind kind);
    void applyKind(int slot);
    /// The bee goes back to waiting.
    void hitActionCallBack(int slot);

    /// By slot. A kind counts at once; a ball that is still flying in shows it on arrival.
    std::array<PurBallKind, kSlotCount> purBallKinds_{};
    /// Null where the art is missing.
    std::array<engine::RefPtr<BodySprite>, kSlotCount> purBallSprites_;
    std::array<engine::RefPtr<engine::Armature>, kSlotCount> beeArmatures_;
};
