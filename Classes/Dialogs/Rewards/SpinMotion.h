#pragma once

/// The turning of the prize wheel: it speeds up, runs for four turns, and brakes over one more, so that it rests with
/// a chosen sector at the top. Angles are degrees clockwise.
class SpinMotion {
public:
    static constexpr int kSectors = 8;
    static constexpr float kSectorAngle = 360.0f / kSectors;

    /// Aims at a random place near the sector's middle.
    SpinMotion(float rotation, int sector);

    /// False once the wheel has come to rest.
    bool advance(float dt);
    float getRotation() const { return rotation_; }

private:
    float rotation_;
    float brakingPoint_;
    /// Degrees a second.
    float speed_ = 0;
    bool settled_ = false;
};
