/*
 * Plays the character's animations and leads each of them back to the idle loop. A timer that
 * ticks every second adds up the idle time and now and then sets off a fidget; throws and cheers
 * clear isWaiting_, which holds that count at zero. isShooting_ is cleared by the throw's end
 * callback or by a cheer, isHappy_ only by stopRoleHappyAniamtion.
 */
#include "Board/Visuals/RoleSprite.h"

#include <utility>

#include "Board/Visuals/Effects.h"
#include "KRKit/KRSupport/KRSkeletonDataCache.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/animation/Skeleton.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr const char* kIdle = "RoleWait1";
constexpr const char* kFidget = "RoleWait2";
constexpr float kSecondsBetweenFidgets = 3;

} // namespace

RoleSprite::RoleSprite() {
    setContentSize(resSize({{kResTablet, {500, 500}}}));
    createRoleAnimation();
    doRoleWaitAnimation();
    schedule("coolWaitAnimationTime", 1, [this](float dt) { coolWaitAnimationTime(dt); });
}

const char* RoleSprite::randomWaitName() {
    return KRRandomHelper::randomInt(1001) > 300 ? kFidget : kIdle;
}

void RoleSprite::createRoleAnimation() {
    RigData* data =
        KRSkeletonDataCache::sharedInstance()->getSkeletonDataWithType(SkeletonType::Role, resNumber(0.53f, 0.87f));
    skeleton_ = addAt(*this, Skeleton::create(data), {getContentCenter().x, 0}, 0);
}

void RoleSprite::doRoleWaitAnimation() {
    isWaiting_ = true;
    if (skeleton_) skeleton_->playLoop(kIdle);
}

void RoleSprite::coolWaitAnimationTime(float dt) {
    waitedSeconds_ = isWaiting_ ? waitedSeconds_ + dt : 0;
    if (waitedSeconds_ < kSecondsBetweenFidgets) return;
    waitedSeconds_ = 0;
    // Both names come from the constants above, so comparing the pointers is enough. If the draw
    // says idle, the loop just runs on and a new wait of three seconds begins.
    if (!skeleton_ || randomWaitName() == kIdle) return;
    isWaiting_ = false;
    skeleton_->playOnce(kFidget, [this] { roleWaitAnimationEnd(); });
}

void RoleSprite::roleWaitAnimationEnd() {
    doRoleWaitAnimation();
}

void RoleSprite::doRoleShootAnimation() {
    // Without a skeleton the flag must stay clear, as no end callback would come to reset it.
    if (!skeleton_ || std::exchange(isShooting_, true)) return;
    isWaiting_ = false;
    skeleton_->playOnce("RoleShoot", [this] { roleShootAnimationEnd(); });
}

void RoleSprite::roleShootAnimationEnd() {
    isShooting_ = false;
    blendIntoWait();
}

void RoleSprite::doRoleHappyAnimation() {
    if (!skeleton_ || std::exchange(isHappy_, true)) return;
    // A throw that is cut short never reports its end.
    isShooting_ = false;
    isWaiting_ = false;
    skeleton_->playLoop("RoleHappy");
}

void RoleSprite::stopRoleHappyAniamtion() {
    if (std::exchange(isHappy_, false)) blendIntoWait();
}

void RoleSprite::blendIntoWait() {
    // Only a throw or cheer that has started leads here, so skeleton_ is set. The mix must come
    // before the idle loop starts, while the current animation is still the old one.
    skeleton_->setMix(skeleton_->getCurrentAnimation(), kIdle, 0.2f);
    doRoleWaitAnimation();
}
