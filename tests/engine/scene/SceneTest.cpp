/*
 * Checks how scenes and nodes enter, leave, nest and map their coordinates, and how the director
 * turns time into steps. Witness nodes append each event to a shared string, so a test can compare
 * the whole order of events at once. Stage supplies the running scene and moves time forward.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

/// Writes down what happens to it.
class Witness : public Node {
public:
    Witness(std::string& notes, std::string name) : notes_(notes), name_(std::move(name)) {}
    ~Witness() override { note("dies"); }

    void onEnter() override {
        // The base class goes first and enters the children, so a child's note comes before its
        // parent's.
        Node::onEnter();
        note("enters");
        if (whenEntering) whenEntering();
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        note("arrives");
    }
    void onExit() override {
        Node::onExit();
        note("exits");
    }

    std::function<void()> whenEntering;

private:
    void note(const char* what) { notes_ += name_ + " " + what + ", "; }

    // A reference, so the string must outlive the node. Tests declare it before the stage, because
    // nodes that die with the stage still write to it.
    std::string& notes_;
    std::string name_;
};

} // namespace

TEST(Director, AFadeOverlapsTheTwoScenes) {
    std::string notes;
    test::Stage stage;
    Director& director = Director::shared();
    const Scene* old = stage.scene();
    stage.add(make<Witness>(notes, "old"));
    auto* parent = make<Witness>(notes, "parent");
    parent->addChild(make<Witness>(notes, "child"));
    // Drops what the old scene's witness noted while it was added.
    notes.clear();

    director.replaceScene(Scene::createWith(parent), 0.5f);
    // The replacement waits for the next step; the call itself enters nothing.
    EXPECT_EQ(notes, "");
    stage.step(10);
    EXPECT_EQ(std::exchange(notes, ""), "child enters, parent enters, ");
    // The fade of 0.5 seconds takes 30 steps. After 10 of them the new scene has entered but the
    // old one is still shown; after 30 the new one is shown, and one more step ends the fade.
    EXPECT_EQ(director.getShownScene(), old);
    stage.step(20);
    EXPECT_EQ(notes, "");
    EXPECT_NE(director.getShownScene(), old);
    stage.step();
    // The old scene has to exit and die before the new one hears that the transition is over.
    EXPECT_EQ(notes, "old exits, old dies, child arrives, parent arrives, ");
}

TEST(Director, StepsAtSixtyHertzWhateverTheDisplayDoes) {
    Director& director = Director::shared();
    for (int hertz : {30, 60, 144}) {
        int steps = 0;
        // Ten seconds make 600 steps at any rate: at 30 hertz a frame yields about two, at 144
        // many yield none. The tolerance of one covers rounding and the time carried over from the
        // previous rate.
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += director.advance(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
    // Ten seconds at once would be 600 steps; the cap keeps a long stall from being caught up in
    // one frame.
    EXPECT_LE(director.advance(10), 5);
    director.stopFrameLoop();
    EXPECT_EQ(director.advance(10), 0);
    director.startFrameLoop();
    // The time that passed while the loop was stopped is not made up after the restart.
    EXPECT_EQ(director.advance(0), 0);
}

TEST(Node, ChildrenMayComeAndGoWhileTheTreeEnters) {
    std::string notes;
    test::Stage stage;
    Node* parent = Node::create();
    auto* first = make<Witness>(notes, "first");
    auto* second = make<Witness>(notes, "second");
    parent->addChild(first);
    parent->addChild(second);
    // Changes the list of children while the parent is walking through it. The second child leaves
    // before its turn and must not enter; the third joins late and must enter exactly once.
    first->whenEntering = [&] {
        second->removeFromParent();
        parent->addChild(make<Witness>(notes, "third"));
    };
    stage.add(parent);
    EXPECT_EQ(notes, "first enters, third enters, first arrives, third arrives, ");
}

TEST(Node, ChildrenAreOrderedByZAndThenByArrival) {
    Node* parent = Node::create();
    int tag = 0;
    for (int zOrder : {INT_MAX, 0, INT_MIN, 0, 0}) parent->addChild(Node::create(), zOrder, tag++);
    // Setting the same order again counts as a new arrival. The tags sort as 2, 1, 3, 4, 0 before
    // this line, and tag 1 then moves behind 3 and 4. INT_MIN and INT_MAX would overflow a
    // comparison made by subtraction.
    parent->getChildByTag(1)->setZOrder(0);

    std::string order;
    for (const Node* child : parent->getChildren()) order += std::to_string(child->getTag());
    EXPECT_EQ(order, "23410");
}

TEST(Node, TurnsClockwiseAboutItsAnchorWhileALayerIgnoresItForItsPosition) {
    test::Stage stage;
    Layer* layer = stage.add(Layer::create());
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition({240, 400});
    node->setRotation(90);
    layer->addChild(node);

    // The node's centre sits at the layer's own centre, which the layer's position moves to (250,
    // 400). The right edge is 20 from that centre; a clockwise quarter turn points it down and the
    // layer's scale halves it to 10, giving (250, 390).
    const Point rightEdge = node->convertToWorldSpace({40, 10});
    EXPECT_NEAR(rightEdge.distanceTo({250, 390}), 0, 0.001);
    EXPECT_NEAR(node->convertToNodeSpace(rightEdge).distanceTo({40, 10}), 0, 0.001);
}

TEST(Node, OpacityReachesChildrenOnlyWhereSwitchedOn) {
    Node *top = Node::create(), *middle = Node::create(), *leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setOpacity(51);
    top->setCascadeOpacityEnabled(true);
    EXPECT_EQ(middle->getDisplayedOpacity(), 51);
    // The middle node shows 51 but does not pass it on, so the leaf keeps its own 255 until the
    // switch below is on.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 51);
}

TEST(View, LetterboxesTheDesignAreaIntoTheWindow) {
    View view;
    view.setFrameSize({768, 1280});
    view.setDesignSize({480, 800});
    view.setSurfaceSize({1000, 500});
    // The smaller of 1000/480 and 500/800 is 0.625, which makes the area 300 by 500 and leaves 350
    // on either side.
    EXPECT_EQ(view.getViewport(), Rect(350, 0, 300, 500));
    EXPECT_EQ(view.surfaceToDesign({350, 0}), Point(0, 800));
    // Frame points use the window's size, not the surface's: 1280/800 is 1.6, so 384 becomes 240,
    // and 960 becomes 600 from the top, which is 200 from the bottom.
    EXPECT_EQ(view.frameToDesign({384, 960}), Point(240, 200));
    EXPECT_EQ(view.designToFrame({240, 200}), Point(384, 960));
}
