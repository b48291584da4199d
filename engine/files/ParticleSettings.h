#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Dictionary;

/// A value that each particle draws anew, within `variance` either side of `mean`.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

/// Files may hold other numbers, which no system accepts.
enum class EmitterMode { Gravity = 0, Radius = 1 };

/// The contents of a particle definition; docs/animation.md lists the keys. Points, degrees and seconds.
struct ParticleSettings {
    /// As a duration: for ever. As an end size or end radius: the same as at the start.
    static constexpr float kUnlimited = -1;
    static constexpr int kMostParticles = 10'000;

    /// A missing key reads as 0, and so does all of a null dictionary.
    static ParticleSettings from(const Dictionary* definition);

    /// Why no system can be built from these settings; empty when one can.
    std::string findFault() const;

    bool isAdditive() const { return blendDestination == 1; }

    int maxParticles = 0;
    float duration = 0;
    Varying<float> life, angle;
    /// The mean is where the system is first put.
    Varying<Point> position;
    Varying<Color4F> startColor, endColor;
    Varying<float> startSize, endSize;
    Varying<float> startSpin, endSpin;
    /// OpenGL blend factors.
    int blendSource = 0, blendDestination = 0;
    std::string textureFileName;

    EmitterMode mode = EmitterMode::Gravity;

    Point gravity;
    Varying<float> speed, radialAcceleration, tangentialAcceleration;
    bool rotationIsDirection = false;

    Varying<float> startRadius, endRadius, rotatePerSecond;
};

/// The texture that a definition in `folder` means: the file of that name in that folder, whatever folder it names.
std::string particleTexturePath(const std::string& textureFileName, const std::string& folder);

} // namespace engine
