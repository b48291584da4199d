#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Armature;
class SpriteAnimation;
} // namespace engine

/// Makes frame animations from numbered frames, and keeps those that many bubbles share until the level ends.
class AnimationUtil {
public:
    static AnimationUtil* sharedAnimationUtil();

    /// Frames "<prefix>1.png" onwards, for as long as they exist. Null without a first frame.
    static engine::SpriteAnimation* createAnimationWithFameName(const std::string& prefix, float delay);
    /// Missing frames are left out; null when none is left.
    static engine::SpriteAnimation* createAnimationWithFameNameAndFrameNum(const std::string& prefix, int count,
                                                                           float delay);

    engine::SpriteAnimation* getFogAnimationForBubble();
    engine::SpriteAnimation* getBombAnimationForBubble();
    engine::Armature* getBombBubbleWaitArmature();
    engine::Armature* getBombBubbleBombArmature() const { return bombBubbleBombArmature_; }
    void setBombBubbleBombArmature(engine::Armature* armature);

    void releaseAnimation() { *this = {}; }

private:
    engine::RefPtr<engine::SpriteAnimation> fogAnimaiton_;
    engine::RefPtr<engine::SpriteAnimation> bombAnimaiton_;
    engine::RefPtr<engine::Armature> bombBubbleWaitArmature_;
    engine::RefPtr<engine::Armature> bombBubbleBombArmature_;
};
