#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

/// The character beside the shooter. It idles, fidgets now and then, throws, and cheers.
class RoleSprite : public engine::Node {
public:
    static RoleSprite* create() { return engine::make<RoleSprite>(); }
    RoleSprite();

    void doRoleWaitAnimation();
    /// Neither of these starts again while it runs.
    void doRoleShootAnimation();
    void doRoleHappyAnimation();
    void stopRoleHappyAniamtion();

private:
    static const char* randomWaitName();
    void createRoleAnimation();
    void coolWaitAnimationTime(float dt);
    void roleWaitAnimationEnd();
    void roleShootAnimationEnd();
    void blendIntoWait();

    engine::RefPtr<engine::Skeleton> skeleton_;
    bool isShooting_ = false;
    bool isHappy_ = false;
    bool isWaiting_ = false;
    float waitedSeconds_ = 0;
};
