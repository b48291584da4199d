/*
 * Checks how many particles a system holds over time, which settings it refuses, and where its
 * particles appear on screen. Systems are built from settings alone, run on a simulated stage, and
 * then counted or captured.
 */
#include "engine/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Screen.h"
#include "tests/support/TestPackage.h"

using namespace engine;

namespace {

// Gives null when the settings are refused, which the tests of bad settings rely on.
ParticleSystem* systemOf(const ParticleSettings& settings, Texture* texture = nullptr) {
    return create<ParticleSystem>(&ParticleSystem::initWithSettings, settings, texture);
}

TEST(ParticleSystem, EmitsAtItsRateThenFinishesWithoutTouchingTheGamesRandomSource) {
    const test::Stage stage;
    // A copy of the shared generator at this moment. If the system drew even one number from the
    // shared one, the two would differ at the end.
    Random untouched = Random::shared();
    const RefPtr<ParticleSystem> system = stage.add(systemOf({.maxParticles = 100, .duration = 0.5f, .life = {1, 0}}));
    system->setAutoRemoveOnFinish(true);
    stage.wait(0.75f);
    // 100 particles with a life of 1 second make a rate of 100 a second, so 0.5 seconds of
    // emission gives 50, all still alive at 0.75. By 1.75 the last has died and the system has
    // left its parent.
    EXPECT_NEAR(system->getParticleCount(), 50, 2);
    stage.wait(1);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(Random::shared().lrand48(), untouched.lrand48());
}

TEST(ParticleSystem, ALifeOfNothingUsesUpItsTurn) {
    const test::Stage stage;
    ParticleSystem* system = stage.add(systemOf({.maxParticles = 10'000, .duration = -1, .life = {10, 20}}));
    stage.wait(1);
    // The rate is 10,000 / 10 = 1000 a second. Lives spread from -10 to 30, so a quarter of the
    // births come to nothing, which leaves 750. About 12 more have lived out a life of under a
    // second by now.
    EXPECT_NEAR(system->getParticleCount(), 740, 50);
}

TEST(ParticleSystem, RefusesOnlyWhatCannotRun) {
    const test::Stage stage;
    EXPECT_EQ(systemOf({.maxParticles = 2'000'000'000}), nullptr);
    EXPECT_EQ(systemOf({.mode = static_cast<EmitterMode>(2)}), nullptr);
    // A system with no room for particles is still valid: it runs and stays empty.
    ParticleSystem* empty = stage.add(systemOf({.duration = -1}));
    stage.step(2);
    EXPECT_EQ(empty->getParticleCount(), 0);
}

TEST(ParticleSystem, ParticlesMoveByModeAndStayBehindByPositionType) {
    const test::TestPackage package;
    package.writePng("dot.png", {4, 4});
    const test::Screen stage({100, 100});

    using enum ParticlePositionType;
    const struct {
        EmitterMode mode;
        ParticlePositionType type;
        Point expected;
    } cases[] = {{EmitterMode::Gravity, Free, {40, 50}},
                 {EmitterMode::Gravity, Relative, {60, 50}},
                 {EmitterMode::Gravity, Grouped, {60, 80}},
                 {EmitterMode::Radius, Free, {20, 30}}};
    // In gravity mode the particle flies 40 * 0.5 = 20 to the right, from (20, 50) to (40, 50). In
    // radius mode the radius has shrunk from 40 to 20 and a quarter turn has put it below the
    // centre, at (20, 30).
    for (const auto& [mode, type, expected] : cases) {
        // One particle is born after a second, and is looked at half a second later.
        const Varying<Color4F> green{{0, 1, 0, 1}};
        ParticleSystem* system = systemOf({.maxParticles = 1,
                                           .duration = -1,
                                           .life = {1},
                                           .position = {{20, 50}},
                                           .startColor = green,
                                           .endColor = green,
                                           .startSize = {8},
                                           .endSize = {-1},
                                           .mode = mode,
                                           .speed = {40},
                                           .startRadius = {40},
                                           .rotatePerSecond = {180}},
                                          TextureCache::shared().load("dot.png"));
        system->setPositionType(type);
        Node* parent = stage.add(Node::create());
        parent->addChild(system);
        stage.wait(1.5f);
        // Both moves come after the birth, to tell the types apart. Free ignores them, Relative
        // follows the parent by 20 in x, and Grouped also follows the system, which rises by 30
        // from y 50.
        parent->setPositionX(20);
        system->setPositionY(80);

        // Points count y from the bottom and the captured image from the top.
        EXPECT_EQ(stage.capture().at(static_cast<int>(expected.x), 100 - static_cast<int>(expected.y)),
                  (Color4{0, 255, 0, 255}))
            << expected;
        parent->removeFromParent();
    }
}

} // namespace
