#include "Dialogs/Rewards/SpinMotion.h"

#include <algorithm>

#include "KRKit/Util/KRRandomHelper.h"

namespace {

constexpr float kTurn = 360;
constexpr float kTopSpeed = 450;
constexpr float kAcceleration = 375;
/// Stops the wheel from its top speed in exactly one turn.
constexpr float kBraking = 281.25f;
/// How far a frame may carry the wheel past the braking point. Any further, and it goes round once more.
constexpr float kMostOvershoot = 8;

} // namespace

SpinMotion::SpinMotion(float rotation, int sector) : rotation_(static_cast<float>(static_cast<int>(rotation) % 360)) {
    const auto end = static_cast<float>(kSectors - sector);
    brakingPoint_ = kSectorAngle * korvane::KRRandomHelper::randomFloatBetween(end - 0.7f, end - 0.3f) + 4 * kTurn;
}

bool SpinMotion::advance(float dt) {
    const float before = speed_;
    if (rotation_ > brakingPoint_) {
        settled_ = settled_ || rotation_ <= brakingPoint_ + kMostOvershoot;
        if (!settled_) brakingPoint_ += kTurn;
        speed_ = std::max(before - kBraking * dt, 0.0f);
        if (speed_ == 0) {
            rotation_ += before * before / (2 * kBraking);
            return false;
        }
    } else {
        speed_ = std::min(before + kAcceleration * dt, kTopSpeed);
    }
    rotation_ += (before + speed_) / 2 * dt;
    return true;
}
