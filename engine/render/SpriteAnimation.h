#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Containers.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames that a sprite shows one after the other, each for the same time.
class SpriteAnimation : public Object {
public:
    /// Null frames are left out.
    static SpriteAnimation* create(Vector<SpriteFrame> frames, float delay);
    SpriteAnimation(Vector<SpriteFrame> frames, float delay);

    const Vector<SpriteFrame>& getFrames() const { return frames_; }
    /// Seconds for each frame.
    float getDelay() const { return delay_; }

    /// Whether the sprite gets its earlier frame back at the end; otherwise it keeps the last.
    bool restoresOriginalFrame() const { return restoresOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoresOriginalFrame_ = restore; }

private:
    Vector<SpriteFrame> frames_;
    float delay_;
    bool restoresOriginalFrame_ = false;
};

/// Frame animations under names of the game's choice: get, set, erase and clear.
class SpriteAnimationCache : public Map<std::string, SpriteAnimation> {
public:
    static SpriteAnimationCache& shared();
};

namespace actions {

/// Plays the animation once on a Sprite. With a null animation it does nothing and takes no time.
Action* animate(SpriteAnimation* animation);

} // namespace actions
} // namespace engine
