/*
 * Loads a sheet, builds its animation through AnimationUtil and caches it under a key made from
 * the sheet's name. Loading and unloading have to use the same sheet name, since the key, the
 * frames and the texture all follow from it.
 */
#include "Board/Visuals/AnimationGroup.h"

#include "Board/Visuals/AnimationUtil.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kActivitySheet = "ActivityIndicator";

std::string keyOf(const std::string& sheet) {
    return sheet + "_animationKey";
}

} // namespace

SpriteAnimation* AnimationGroup::loadWithAnimationName(const std::string& sheet, const std::string& folder,
                                                       float delay) {
    SpriteAnimationCache& cache = SpriteAnimationCache::shared();
    // The key leaves out folder and delay: while a sheet is cached, a call with other values gets
    // the first animation.
    if (!cache.contains(keyOf(sheet))) {
        // The frames must be registered first, because the animation is built by looking them up
        // by name.
        SpriteFrameCache::shared().addSheet(sheet + ".plist");
        cache.set(keyOf(sheet), AnimationUtil::createAnimationWithFameName(folder + "/", delay));
    }
    return cache.get(keyOf(sheet));
}

void AnimationGroup::unloadWithAnimationName(const std::string& sheet) {
    SpriteFrameCache::shared().removeSheet(sheet + ".plist");
    TextureCache::shared().remove(sheet + ".png");
    SpriteAnimationCache::shared().erase(keyOf(sheet));
}

SpriteAnimation* AnimationGroup::activityAnimation() {
    SpriteAnimation* animation = loadWithAnimationName(kActivitySheet, kActivitySheet, 0.08f);
    if (animation) animation->setRestoreOriginalFrame(true);
    return animation;
}

void AnimationGroup::unloadActivityAnimation() {
    unloadWithAnimationName(kActivitySheet);
}
