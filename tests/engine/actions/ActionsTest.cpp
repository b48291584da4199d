/*
 * Runs actions and schedules on a stage that advances in steps of a sixtieth of a second, and
 * checks positions and a string of notes. Each note action appends its word when it fires, so the
 * string shows order, count and timing at once. Nothing moves until step or wait is called.
 */
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

#include "tests/support/Stage.h"

using namespace engine;
using namespace engine::actions;

namespace {

class Actions : public testing::Test, public test::Stage {
protected:
    Action* note(const char* word) {
        return call([this, word] { notes += word; });
    }

    RefPtr<Node> node = add(Node::create());
    std::string notes;
};

} // namespace

TEST_F(Actions, StepsOfASequenceStartFromWhereTheLastEnded) {
    node->runAction(sequence(moveBy(0.5f, {30, 0}), note("a"), moveTo(0.5f, {30, 60}), note("b")), 7);
    // 45 steps: the first move has ended at 30, 0 and the second is halfway. The 15 steps that
    // follow complete the full second, and the last of them fires b.
    wait(0.75f);
    EXPECT_NEAR(node->getPosition().distanceTo({30, 30}), 0, 0.01);
    step(14);
    EXPECT_EQ(notes, "a");
    EXPECT_NE(node->getActionByTag(7), nullptr);
    step();
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->getPosition(), Point(30, 60));
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(Actions, MovesAtOnceAddUpAndCurvesToAreAbsolute) {
    node->setPosition({100, 100});
    node->runAction(bezierTo(1, {100, 200}, {200, 200}, {200, 100}));
    node->runAction(moveBy(0.25f, {0, 1000}));
    wait(0.5f);
    // Halfway, the curve alone is at 150, 175, and the finished moveBy adds its 1000 on top.
    EXPECT_NEAR(node->getPosition().distanceTo({150, 1175}), 0, 0.01);
}

TEST_F(Actions, AnEasedSequenceFiresEachCallOnceAndEndsOnItsTarget) {
    // Some of these curves overshoot or run backwards, so the sequence can cross the same call
    // more than once and must still fire it once.
    for (Easing easing : {Easing::SineOut, Easing::BackInOut, Easing::ElasticOut, Easing::BounceOut}) {
        notes.clear();
        node->setScale(0);
        node->runAction(
            ease(easing, sequence(note("a"), scaleTo(0.3f, 2), note("b"), spawn(scaleTo(0.3f, 0.7f), note("c")))));
        wait(0.6f);
        EXPECT_EQ(notes, "abc");
        EXPECT_EQ(node->getScaleY(), 0.7f);
        EXPECT_EQ(node->getActionCount(), 0);
    }
}

TEST_F(Actions, AZeroDelayFiresOnALaterStep) {
    Node* other = add(Node::create());
    // The inner sequence is added during a step to a node that is already running an action, and
    // must still wait for the next step.
    node->runAction(after(0, [&] { other->runAction(sequence(delay(0), note("a"))); }));
    other->runAction(delay(1));
    step();
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, RepeatsKeepTime) {
    node->runAction(sequence(repeat(sequence(delay(0.11f), note("a")), 3), note("b"),
                             repeatForever(sequence(rotateBy(0.11f, 90), note("c")))));
    wait(11.05f);
    // 0.33 seconds go to the three a, and the remaining 10.72 hold 97 whole turns of 0.11.
    // Rounding each turn up to 7 full steps would leave only 91, so the time left over has to
    // carry on into the next one.
    EXPECT_EQ(notes, "aaab" + std::string(97, 'c'));
    EXPECT_NEAR(node->getRotation(), (11.05f - 0.33f) / 0.11f * 90, 0.5);
}

TEST_F(Actions, ANodeThatRemovesItselfLivesThroughItsCallbacksButNoLonger) {
    Node* doomed = add(Node::create());
    doomed->runAction(sequence(delay(0.1f), removeSelf(), call([&] { notes += doomed->getParent() ? "?" : "a"; }),
                               delay(0.1f), note("b")));
    doomed->runAction(sequence(delay(0.1f), note("c")));
    step();
    const std::size_t before = Object::liveCount();
    wait(1);
    EXPECT_EQ(notes, "a");
    // The ten are the node, a sequence with five steps and one with two. The c falls due in the
    // same step as the removal and must not fire.
    EXPECT_EQ(Object::liveCount(), before - 10);
}

TEST_F(Actions, WaitOffStageAndWhilePausedButNotWhileHidden) {
    const RefPtr<Node> child = Node::create();
    child->runAction(moveBy(1, {60, 0}));
    step(10);
    node->addChild(child);
    // Pausing holds back the node's own note but not its child, and hiding stops neither.
    node->pause();
    node->setVisible(false);
    node->runAction(note("a"));
    step(10);
    EXPECT_NEAR(child->getPositionX(), 10, 0.01);
    EXPECT_EQ(notes, "");

    // With false the actions survive off stage and go on after the return, which also ends the
    // pause. The plain call further down drops them, the child's included.
    node->removeFromParent(false);
    step(10);
    add(node.get());
    step(10);
    EXPECT_NEAR(child->getPositionX(), 20, 0.01);
    EXPECT_EQ(notes, "a");

    node->removeFromParent();
    add(node.get());
    step(10);
    EXPECT_NEAR(child->getPositionX(), 20, 0.01);
}

TEST_F(Actions, SchedulesAreNotDoubledAndMayEndThemselves) {
    struct Fader : Timed {};
    RefPtr<Fader> fader = makeOwned<Fader>();
    // The same name twice leaves one schedule, hence a single t each half second.
    for (int twice = 0; twice < 2; ++twice) fader->schedule("tick", 0.5f, [&](float) { notes += "t"; });
    node->schedule("self", 0, [&](float) {
        node->unschedule("self");
        notes += "s";
        // Added during a callback, so it fires on the next step and not within this one.
        node->scheduleOnce("once", 0, [&](float) { notes += "o"; });
    });
    step();
    EXPECT_EQ(notes, "s");
    step(59);
    EXPECT_EQ(notes, "sott");

    fader.reset();
    wait(1);
    EXPECT_EQ(notes, "sott");
}
