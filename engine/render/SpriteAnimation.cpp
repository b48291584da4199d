/*
 * Plays frames by turning an action's progress into an index and giving that frame to the target
 * sprite. The action lasts the number of frames times the delay; null frames are removed first, so
 * they take no time.
 */
#include "engine/render/SpriteAnimation.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

class Animate : public Action {
public:
    explicit Animate(SpriteAnimation* animation)
        : Action(animation->getDelay() * static_cast<float>(animation->getFrames().size())), animation_(animation) {}

    void start(Node* target) override {
        Action::start(target);
        // Null for a target that is no Sprite; update and stop then leave it alone.
        sprite_ = dynamic_cast<Sprite*>(target);
        if (sprite_ && animation_->restoresOriginalFrame()) original_ = sprite_->getSpriteFrame();
    }

    void update(float progress) override {
        const Vector<SpriteFrame>& frames = animation_->getFrames();
        if (!sprite_ || frames.empty()) return;
        const auto count = static_cast<float>(frames.size());
        // With 4 frames, progress 0.5 shows index 2. Progress 1 would give 4, so it is held at 3.
        sprite_->setSpriteFrame(frames[static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
    }

    void stop() override {
        // Without restoring, original_ is null, which setSpriteFrame ignores, so the last frame
        // stays.
        if (sprite_) sprite_->setSpriteFrame(original_);
        sprite_ = nullptr;
        original_.reset();
        Action::stop();
    }

private:
    RefPtr<SpriteAnimation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
};

} // namespace

SpriteAnimation* SpriteAnimation::create(Vector<SpriteFrame> frames, float delay) {
    return make<SpriteAnimation>(std::move(frames), delay);
}

SpriteAnimation::SpriteAnimation(Vector<SpriteFrame> frames, float delay) : frames_(std::move(frames)), delay_(delay) {
    std::erase_if(frames_, [](const SpriteFrame* frame) { return !frame; });
}

SpriteAnimationCache& SpriteAnimationCache::shared() {
    static SpriteAnimationCache cache;
    return cache;
}

Action* actions::animate(SpriteAnimation* animation) {
    return make<Animate>(animation ? animation : SpriteAnimation::create({}, 0));
}

} // namespace engine
