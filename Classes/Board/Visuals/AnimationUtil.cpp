/*
 * Builds animations from numbered frames that are already in the frame cache, and keeps a few
 * shared ones in a single instance. The shared ones are made on first request and handed out again
 * after that.
 */
#include "Board/Visuals/AnimationUtil.h"

#include "Board/Visuals/Effects.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace {

std::string frameName(const std::string& prefix, std::size_t number) {
    return prefix + std::to_string(number) + ".png";
}

// No frames give null rather than an empty animation, so callers have to check.
SpriteAnimation* animationOf(Vector<SpriteFrame> frames, float delay) {
    return frames.empty() ? nullptr : SpriteAnimation::create(std::move(frames), delay);
}

} // namespace

AnimationUtil* AnimationUtil::sharedAnimationUtil() {
    // Created on the first call and never deleted, so it stays usable until the program exits.
    static auto* const instance = new AnimationUtil;
    return instance;
}

SpriteAnimation* AnimationUtil::createAnimationWithFameName(const std::string& prefix, float delay) {
    Vector<SpriteFrame> frames;
    // Numbers start at 1 and the first gap ends the search: with frames 1, 2 and 4, two are taken.
    while (SpriteFrame* frame = SpriteFrameCache::shared().find(frameName(prefix, frames.size() + 1))) {
        frames.push_back(frame);
    }
    return animationOf(std::move(frames), delay);
}

SpriteAnimation* AnimationUtil::createAnimationWithFameNameAndFrameNum(const std::string& prefix, int count,
                                                                       float delay) {
    Vector<SpriteFrame> frames;
    for (int number = 1; number <= count; ++number) {
        // A missing number is skipped here: with frames 1, 2 and 4 and a count of 4, three are
        // taken.
        if (SpriteFrame* frame = SpriteFrameCache::shared().get(frameName(prefix, number))) frames.push_back(frame);
    }
    return animationOf(std::move(frames), delay);
}

SpriteAnimation* AnimationUtil::getFogAnimationForBubble() {
    // A null result is not kept as final; the next call tries again.
    if (!fogAnimaiton_) fogAnimaiton_ = createAnimationWithFameNameAndFrameNum("BubbleLayer/fog_", 20, 0.1f);
    return fogAnimaiton_;
}

SpriteAnimation* AnimationUtil::getBombAnimationForBubble() {
    if (!bombAnimaiton_) {
        bombAnimaiton_ = createAnimationWithFameNameAndFrameNum("BubbleLayer/bubble_bomb_", 12, 0.125f);
    }
    return bombAnimaiton_;
}

Armature* AnimationUtil::getBombBubbleWaitArmature() {
    // All callers get the same armature, so a change made through one shows for the others.
    if (!bombBubbleWaitArmature_) bombBubbleWaitArmature_ = createArmature("BombBubble");
    return bombBubbleWaitArmature_;
}

void AnimationUtil::setBombBubbleBombArmature(Armature* armature) {
    bombBubbleBombArmature_ = armature;
}
