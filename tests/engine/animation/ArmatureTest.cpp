/*
 * Runs armatures, skeletons and a physics sprite on a simulated stage and checks their poses,
 * callbacks and pixels at chosen moments. The fixture writes a sheet and an animation file into a
 * package, the tests create nodes from them, and the stage moves time forward. Most checks read
 * the pose straight from the node; the drawing test captures the screen instead.
 */
#include "engine/animation/Armature.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/animation/PhysicsSprite.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Screen.h"
#include "tests/support/TestPackage.h"

using namespace engine;

namespace {

class Animations : public testing::Test {
protected:
    // Open carries the lid 80 pixels in half a second and Sway 60 in each one-second round. Shut
    // has no track for the lid, which therefore goes back to its own x of 0.
    Animations() {
        package.writeSheet("Art/Box0.plist", {"Box/lid.png"}, {10, 10});
        package.write(kFile, R"({"parts": {"lid": {"pivot": [0, 0], "tint": "#ff0000"}}, "animations": {
            "Open": {"lid.x": [[0, 0], [0.5, 80]]},
            "Sway": {"loop": true, "lid.x": [[0, 0], [1, 60]]},
            "Shut": {"length": 1}}})");
    }

    static constexpr const char* kFile = "Art/Box.ExportJson";
    test::TestPackage package;
    test::Screen stage{{100, 100}};
};

TEST_F(Animations, PlayOnceEndsOnTimeAndMayRemoveItsNode) {
    Armature* box = stage.add(Armature::createFromFile(kFile));
    float xAtEnd = -1;
    box->playOnce("Open", [&] {
        box->removeFromParent();
        xAtEnd = box->getPose()[0].x;
    });
    // A hidden node must still advance. Thirty steps make up the 0.5 seconds of Open, so the
    // callback comes on the thirtieth and not before.
    box->setVisible(false);
    stage.step(29);
    EXPECT_EQ(xAtEnd, -1);
    stage.step();
    EXPECT_EQ(xAtEnd, 80);
}

TEST_F(Animations, LoopsStopAndRunAgainWhenAddedAnew) {
    const RefPtr<Armature> box = stage.add(Armature::createFromFile(kFile));
    box->playOnce("Open", [] { ADD_FAILURE() << "it was replaced"; });
    box->play("Sway");
    stage.wait(1.25f);
    // 1.25 seconds is 0.25 into the second round, and 60 * 0.25 = 15. Off the stage the box stands
    // still, so 0.25 more after its return gives 30, which the stop then holds.
    EXPECT_NEAR(box->getPose()[0].x, 15, 0.01);

    box->removeFromParent();
    stage.wait(0.5f);
    stage.add(box.get());
    stage.wait(0.25f);
    box->stopAnimation();
    stage.wait(0.25f);
    EXPECT_NEAR(box->getPose()[0].x, 30, 0.01);
}

TEST_F(Animations, ASkeletonMixesOnlyThePairsItWasGiven) {
    Skeleton* box = stage.add(Skeleton::create(RigData::loadSkeleton(kFile, "Art/Box0.plist", 1)));
    box->setMix("Open", "Shut", 0.2f);
    box->playOnce("Open", [box] { box->playOnce("Shut"); });
    stage.wait(0.6f);
    // Open ended at 0.5 with x at 80. At 0.6 half of the 0.2 second mix towards 0 is done, which
    // leaves 40. Shut to Sway has no mix, so that change jumps at once.
    EXPECT_NEAR(box->getPose()[0].x, 40, 0.01);
    box->playLoop("Sway");
    EXPECT_EQ(box->getPose()[0].x, 0);
}

TEST_F(Animations, ADamagedFileGivesNullAndOneLine) {
    package.write(kFile, R"({"parts": {"lid": )");
    const test::LogCapture log;
    EXPECT_EQ(Armature::createFromFile(kFile), nullptr);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(kFile)));
}

TEST_F(Animations, DrawsInPixelsOfTheArtEvenAfterItsFileIsRemoved) {
    ArmatureCache::shared().addFile(kFile);
    Armature* box = stage.add(Armature::create("Box"));
    box->setPosition({10, 20});
    box->setOpacity(128);
    box->playOnce("Open");
    // A node already made keeps what it needs to draw, while the cache forgets both the name and
    // the texture.
    ArmatureCache::shared().removeFile(kFile);
    EXPECT_EQ(Armature::create("Box"), nullptr);
    EXPECT_EQ(TextureCache::shared().find("Art/Box0.pvr.ccz"), nullptr);

    stage.wait(1);
    const Image screen = stage.capture();
    // 80 pixels of the art are 50 points, so the lid covers x 60 to 70 and, from the top, y 70 to 80.
    for (const auto& [x, y] : {std::pair{60, 70}, {69, 79}}) EXPECT_EQ(screen.at(x, y), (Color4{128, 0, 0, 255}));
    for (const auto& [x, y] : {std::pair{59, 75}, {70, 75}, {65, 69}, {65, 80}}) EXPECT_EQ(screen.at(x, y).r, 0);
}

TEST(PhysicsSprite, FollowsItsBodyAndTakesItAlong) {
    // Declared before the stage so that it is destroyed after it, and the body outlives the sprite
    // that points to it.
    b2World world({0, 0});
    const test::Stage stage;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.linearVelocity = {1, 0};
    b2Body* body = world.CreateBody(&definition);
    PhysicsSprite* sprite = stage.add(PhysicsSprite::create());
    sprite->setBody(body, 32);

    world.Step(0.5f, 1, 1);
    stage.step();
    // Half a second at 1 metre a second is 0.5 metres, or 16 points at 32 points a metre. Later
    // the world is not stepped, so the body can reach (2, 3) only through the sprite.
    EXPECT_EQ(sprite->getPosition(), Point(16, 0));

    sprite->runAction(actions::moveTo(0.1f, {64, 96}));
    stage.wait(0.2f);
    EXPECT_NEAR(body->GetPosition().x, 2, 0.001);
    EXPECT_NEAR(body->GetPosition().y, 3, 0.001);
}

} // namespace
