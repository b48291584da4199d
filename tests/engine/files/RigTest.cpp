/*
 * Checks the rig format without a stage or textures. Text is parsed into a rig, an animation and a
 * time give a pose, and the pose is placed into transforms and colours. The tests follow that path
 * with small rigs written in place, then check the message for each kind of bad file and the
 * example in the documentation.
 */
#include <gmock/gmock.h>

#include "engine/files/FileSystem.h"
#include "engine/files/RigPose.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// For text that has to parse: a reported fault fails the test with its message.
Rig parse(const std::string& json) {
    std::string fault;
    const auto rig = parseRig(json, "Art/X.ExportJson", fault);
    EXPECT_EQ(fault, "");
    return rig.value();
}

// The animation must exist, because the result of the lookup is dereferenced unchecked.
Pose poseOf(const Rig& rig, const char* animation, float time) {
    Pose pose;
    poseAt(rig, *rig.findAnimation(animation), time, pose);
    return pose;
}

// Part a stands at (10, 20) with scale 2 and alpha 0.5. Position tracks add to that, so x is 10 +
// 4 = 14 halfway, and scale tracks multiply, 2 * 5 = 10. Alpha is replaced, and before its first
// key a track holds that key's value. Images never blend: the old one stays until the next key is
// reached.
TEST(Rig, TracksMeetThePartsOwnValues) {
    // The track up rises from 0 to 100 in one second. With speed 2 and gain -1, time 0.25 reads it
    // at 0.5 and gives -50. A delay of 0.5 holds the start, but in a loop it wraps round: 0.25 -
    // 0.5 is 0.75 of the round before. Stagger delays a by 0.25, as it is second in the list.
    const struct {
        const char* track;
        float PartPose::*value;
        float time, expected;
    } cases[] = {
        {R"("a.x": [[0, 0], [1, 8]])", &PartPose::x, 0.5f, 14},
        {R"("a.move": [3, 4])", &PartPose::y, 0, 24},
        {R"("a.scale": [[0, 1], [1, [3, 5]]])", &PartPose::scaleY, 1, 10},
        {R"("a.alpha": [[0.5, 0.2], [1, 1]])", &PartPose::alpha, 0, 0.2f},
        {R"("a.tint": "#ff3300")", &PartPose::green, 0, 0.2f},
        {R"("a.turn": [[0, 0], [1, 100, "in"]])", &PartPose::turn, 0.5f, 25},
        {R"("ease": "step", "a.turn": "@up")", &PartPose::turn, 0.99f, 0},
        {R"("a.image": [[0, "a"], [1, null]])", &PartPose::image, 0.9f, 0},
        {R"("a.image": [[0, "a"], [1, null]])", &PartPose::image, 1, PartPose::kNoImage},
        {R"("a.turn": {"keys": "@up", "speed": 2, "gain": -1})", &PartPose::turn, 0.25f, -50},
        {R"("a.turn": {"keys": "@up", "delay": 0.5})", &PartPose::turn, 0.25f, 0},
        {R"("loop": true, "a.turn": {"keys": "@up", "delay": 0.5})", &PartPose::turn, 0.25f, 75},
        {R"("length": 3, "a.turn": {"keys": "@up", "repeat": true})", &PartPose::turn, 2.25f, 25},
        {R"("b, a.turn": {"keys": "@up", "stagger": 0.25})", &PartPose::turn, 0.5f, 25},
        {R"("like": "First")", &PartPose::x, 0, 17},
    };
    for (const auto& [track, value, time, expected] : cases) {
        const Rig rig = parse(R"({"parts": {"a": {"at": [10, 20], "scale": 2, "alpha": 0.5}, "b": {}},
            "tracks": {"up": [[0, 0], [1, 100]]}, "animations": {"First": {"a.x": 7}, "Go": {)" +
                              std::string(track) + "}}}");
        EXPECT_FLOAT_EQ(poseOf(rig, "Go", time)[0].*value, expected) << track;
    }
}

TEST(Rig, PlacesChildrenTwinsAndCopies) {
    const Rig rig = parse(R"({"parts": {
        "body": {"at": [100, 0], "alpha": 0.5, "parts": {"wing": {"at": [10, 5], "z": -1, "mirror": true}}},
        "spark": {"hidden": true, "copies": 4, "image": "Other/spark.png"}},
        "animations": {"Wait": {"wing.x": 1}, "Burst": {"only": ["spark"], "spark.y": 30}}})");
    EXPECT_THAT(rig.sheets, ElementsAre("Art/X0.plist"));
    EXPECT_THAT(rig.images, ElementsAre("X/body.png", "X/wing.png", "Other/spark.png"));
    // The indices are body 0, wing 1, its mirrored twin 2 and the four sparks 3 to 6. The wings
    // have z -1 and come before the body.
    EXPECT_THAT(rig.drawOrder, ElementsAre(1, 2, 0, 3, 4, 5, 6));

    std::vector<PlacedPart> placed;
    placeParts(rig, poseOf(rig, "Wait", 0), placed);
    // The wing is at 100 + 10 + 1 = 111, and its twin mirrors that 11 to the other side of the
    // body, at 89. Both take on the body's alpha of 0.5, while the hidden sparks have 0.
    EXPECT_EQ(placed[1].toRig.apply(Point{}), Point(111, 5));
    EXPECT_EQ(placed[2].toRig.apply(Point{}), Point(89, 5));
    EXPECT_EQ(placed[2].color.a, 0.5f);
    EXPECT_EQ(placed[4].color.a, 0);

    placeParts(rig, poseOf(rig, "Burst", 0), placed);
    // Four copies are a quarter turn apart, so the second carries (0, 30) to (30, 0). Being listed
    // in only shows the hidden sparks and hides the other parts.
    EXPECT_LT(placed[4].toRig.apply(Point{}).distanceTo({30, 0}), 0.001f);
    EXPECT_EQ(placed[4].color.a, 1);
    EXPECT_EQ(placed[1].color.a, 0);
}

TEST(Rig, SaysWhatIsWrongWithAFile) {
    const auto withTrack = [](const std::string& track) {
        return R"({"parts": {"a": {}}, "animations": {"Go": {)" + track + "}}}";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "parse error"},
        {"[]", "an object"},
        {std::string(100'000, '['), "too deeply"},
        {R"({"parts": {"a": {}}})", "no animations"},
        {R"({"parts": {"a": {"pivto": 1}}})", "part a: unknown key pivto"},
        {R"({"parts": {"a": {"parts": {"a": {}}}}})", "used twice"},
        {R"({"parts": {"a": {"copies": 900, "parts": {"b": {"copies": 900}}}}})", "too many parts"},
        {withTrack(R"("b.x": 1)"), "animation Go, b.x: unknown part b"},
        {withTrack(R"("a.x": "@up")"), "unknown track"},
        {withTrack(R"("a.x": "far")"), "number"},
        {withTrack(R"("a.x": 1e30)"), "too large"},
        {withTrack(R"("a.x": [[0]])"), "a key is"},
        {withTrack(R"("a.x": [[1, 0], [0, 1]])"), "order of time"},
        {withTrack(R"("a.x": [[0, 0, "wobbly"]])"), "unknown easing"},
        {withTrack(R"("a.tint": "#12345g")"), "#rrggbb"},
        {withTrack(R"("like": "Go")"), "no earlier animation"},
    };
    // The message has to name the place as well as the reason. Copies multiply through children,
    // so 900 inside 900 makes 810,000 parts, and an animation cannot be like itself because only
    // earlier ones count.
    for (const auto& [json, reason] : cases) {
        std::string fault;
        EXPECT_FALSE(parseRig(json, "X.ExportJson", fault));
        EXPECT_THAT(fault, HasSubstr(reason));
    }
}

TEST(Rig, ReadsTheExampleOfItsDocumentation) {
    const std::string page = FileSystem::shared().read(test::sourceFolder() + "docs/animation.md").value();
    // The first brace of the page must open the example, which runs to the next code fence.
    const std::size_t start = page.find('{');
    const Rig rig = parse(page.substr(start, page.find("```", start) - start));
    EXPECT_FLOAT_EQ(rig.findAnimation("RedBurst")->length, 0.47f);
}

} // namespace
