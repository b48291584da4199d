#pragma once

#include "engine/core/Geometry.h"

struct LevelScene;

/// What flies over a running level: stars and freed animals on their way to the score title, and the warning that few
/// shots are left.
class LevelEffects {
public:
    explicit LevelEffects(LevelScene& scene) : scene_(scene) {}

    void reset() { isWarning_ = false; }
    void collectStar(int index, int order);
    void addAnimals(engine::Point position);
    /// Ignored while the warning plays.
    void showBubbleOrTimeLessLeftAction();

private:
    /// How long an animal waits for those that were freed together with it.
    float getSaveDragonDeltaTime();
    void showDragonLightArmature();
    void resetBubbleOrTimeFlag();

    LevelScene& scene_;
    bool isWarning_ = false;
    double burstStart_ = 0;
    int animalsInBurst_ = 0;
};
