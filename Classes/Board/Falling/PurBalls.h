#pragma once

#include <array>
#include <vector>

#include "Board/BoardComponent.h"
#include "engine/core/Object.h"

class BodySprite;

namespace engine {
class Armature;
}

/// In rising order: green and purple add points to a bubble that touches them, and yellow multiplies its barrel.
enum class PurBallKind { None, Green, Purple, Yellow };

/// The furballs that hover over the barrels. A combo brings them and makes them better; a miss sends them away.
class PurBalls : public BoardComponent {
public:
    static constexpr int kSlotCount = 5;

    using BoardComponent::BoardComponent;

    /// Fills an empty slot, or else raises one of the lowest kind.
    void addOrUpgrade();
    void sendBestAway();
    int count(PurBallKind kind) const { return static_cast<int>(slotsOf(kind).size()); }

    /// A falling bubble has touched the one in this slot.
    void doBullHitAction(int slot);

private:
    struct PurBall {
        /// It takes effect when the ball has flown in.
        PurBallKind kind = PurBallKind::None;
        /// Null where the art is missing.
        engine::RefPtr<BodySprite> body;
        engine::RefPtr<engine::Armature> bee;
    };

    std::vector<int> slotsOf(PurBallKind kind) const;
    bool isFlyingIn(int slot) const;
    void createRedPurBall(int slot, PurBallKind kind);
    void doBallMoveActions(int slot);
    /// It has arrived: it collides from now on, and takes a kind that it was given on the way.
    void ballMoveActionCallBack(int slot);
    void changePurBallAction(int slot, PurBallKind kind);
    void applyKind(int slot);

    std::array<PurBall, kSlotCount> balls_;
};
