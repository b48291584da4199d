#pragma once

#include <string>

namespace engine {
class SpriteAnimation;
}

/// Loads a sheet whose frames are one animation, and keeps that animation in the engine's cache.
class AnimationGroup {
public:
    /// The frames are "<folder>/1.png" onwards. Null when there are none.
    static engine::SpriteAnimation* loadWithAnimationName(const std::string& sheet, const std::string& folder,
                                                          float delay);
    static void unloadWithAnimationName(const std::string& sheet);

    static engine::SpriteAnimation* activityAnimation();
    static void unloadActivityAnimation();
};
