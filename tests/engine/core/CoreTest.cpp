/*
 * Checks the base types that the rest of the engine builds on: object ownership, the ordered map,
 * number parsing, random numbers, easing curves and notifications. The tests need no stage or
 * files. The ownership test drains the pool by hand, as the end of a frame would.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>

#include "engine/core/Easing.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Values.h"

using namespace engine;
using testing::ElementsAre;

TEST(Object, DiesWithItsLastOwnerAndThePoolOwnsUntilTheEndOfTheFrame) {
    const std::size_t before = Object::liveCount();
    RefPtr<String> kept = String::create("kept");
    String::create("dropped");
    // The pool owns both strings for now, so the one without another owner is still alive until
    // the drain.
    EXPECT_EQ(Object::liveCount(), before + 2);

    Object::drainPool();
    EXPECT_EQ(Object::liveCount(), before + 1);
    // Assigning a pointer its own object must not release the last reference before taking the new
    // one.
    kept = kept.get();
    EXPECT_EQ(kept->str(), "kept");
    kept.reset();
    EXPECT_EQ(Object::liveCount(), before);

    // An object whose init fails is destroyed at once, without waiting for the pool to be drained.
    EXPECT_EQ(create<Array>([](Array&) { return false; }), nullptr);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Map, KeepsTheOrderOfInsertionThroughChangesInALoop) {
    Map<int, Number> map;
    for (int key : {50, 3, 40, 1}) map.set(key, makeOwned<Number>(key));

    std::vector<int> seen;
    for (auto [key, value] : map) {
        // The value must stay usable after its entry is gone, since it is read on the next line.
        map.erase(key);
        seen.push_back(value->intValue());
        if (key != 50) continue;
        map.erase(40);
        // Enough coming and going to make the map want to close its holes.
        for (int i = 0; i < 40; ++i) map.set(7, makeOwned<Number>(7));
    }
    // 40 was erased before its turn and is skipped. 7 was added during the loop and comes once, at
    // the end, however often it was set. Each visited key erased itself, so the map is empty
    // afterwards.
    EXPECT_THAT(seen, ElementsAre(50, 3, 1, 7));

    for (int key : {9, 2}) map.set(key, makeOwned<Number>(key));
    EXPECT_THAT(map.keys(), ElementsAre(9, 2));
    EXPECT_EQ(map.get(2)->intValue(), 2);
}

TEST(String, ReadsNumbersFromItsStart) {
    const struct {
        const char* text;
        int asInt;
        double asDouble;
        bool asBool;
    } cases[] = {{"", 0, 0, false},
                 {"0", 0, 0, false},
                 {"false", 0, 0, false},
                 {"x", 0, 0, true},
                 {" -12.5px", -12, -12.5, true},
                 {"99999999999", INT_MAX, 99999999999, true}};
    // Parsing skips leading space and stops at the first character that does not fit. The int
    // drops the fraction and is clamped to its range, while the bool is false only for the empty
    // text, 0 and false.
    for (const auto& [text, asInt, asDouble, asBool] : cases) {
        const String* value = String::create(text);
        EXPECT_EQ(value->intValue(), asInt) << text;
        EXPECT_EQ(value->doubleValue(), asDouble) << text;
        EXPECT_EQ(value->boolValue(), asBool) << text;
    }
}

TEST(Random, FollowsTheSystemGeneratorFromTheSameSeed) {
    // The sequence for a seed must equal that of the C library draw for draw, also for zero and
    // negative seeds.
    for (const long seed : {0L, 1L, 1766990000L, -5L}) {
        Random random;
        random.srand48(seed);
        ::srand48(seed);
        for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(random.lrand48(), ::lrand48()) << seed << " draw " << draw;
    }
}

TEST(Easing, EveryCurveIsUnbrokenFromStartToEnd) {
    // Relies on the codes running without gaps from 0 to BounceOut; a curve numbered after it
    // would not be tested.
    for (int code = 0; code <= static_cast<int>(Easing::BounceOut); ++code) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = applyEasing(static_cast<Easing>(code), i / 1000.0f);
            // Starting from 0, a curve may change by at most 0.04 in a thousandth of its time, so
            // a jump between two pieces of a formula shows up.
            ASSERT_NEAR(value, last, 0.04f) << "curve " << code << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST(NotificationCenter, ObserversMayComeAndGoDuringAPost) {
    NotificationCenter& center = NotificationCenter::shared();
    const Object *first = Array::create(), *second = Array::create(), *third = Array::create(), *late = Array::create();
    std::string heard;
    center.addObserver(first, "event", [&](Object*) {
        // The callback removes its own registration and goes on using its captures, so the post
        // has to keep it alive until it returns.
        center.removeAllObservers(first);
        center.removeObserver(second, "event");
        center.addObserver(late, "event", [&](Object*) { heard += "late "; });
        heard += "first ";
    });
    center.addObserver(second, "event", [&](Object*) { heard += "second "; });
    for (int twice = 0; twice < 2; ++twice) center.addObserver(third, "event", [&](Object*) { heard += "third "; });

    center.post("event");
    center.post("other");
    center.post("event");
    // The first post gives first and third: second was removed before its turn, and late has to
    // wait. The second post gives third and late. Registering third twice counts once.
    EXPECT_EQ(heard, "first third third late ");
}
