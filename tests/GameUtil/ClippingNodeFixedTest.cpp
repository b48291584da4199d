/*
 * Draws small scenes and compares whole rows of pixels, one letter per colour, to check which
 * pixels a stencil lets through. Nested clips are tested up to and past the supported depth, with
 * the log captured to count warnings. The last test needs no picture: it checks that a stencil
 * node takes part in the running scene.
 */
#include "GameUtil/ClippingNodeFixed.h"

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"

using namespace engine;
using test::Screen;
using Rows = Screen::Rows;

namespace {

TEST(ClippingNodeFixed, ShowsItsChildrenThroughTheStencil) {
    // The clip stands at x 1 and its stencil "W.W" covers x 2 to 4. Threshold 1 counts the whole
    // sprite, clear middle included, so red shows as "RRR"; threshold 0.5 drops the clear pixel
    // and gives "R.R". With no stencil nothing is shown, or everything when inverted.
    const struct {
        bool hasStencil, inverted;
        float threshold;
        const char* shown;
    } cases[] = {{true, false, 1, "G.RRR."},   {true, true, 1, "GR...R"},   {true, false, 0.5f, "G.R.R."},
                 {true, true, 0.5f, "GR.R.R"}, {false, false, 1, "G....."}, {false, true, 1, "GRRRRR"}};
    Screen screen({6, 1});
    for (const auto& [hasStencil, inverted, threshold, shown] : cases) {
        screen.scene()->removeAllChildren();
        auto* clip = screen.add(ClippingNodeFixed::create(hasStencil ? Screen::sprite({"W.W"}, {1, 0}) : nullptr));
        clip->setPosition({1, 0});
        clip->setInverted(inverted);
        clip->setAlphaThreshold(threshold);
        clip->addChild(ColorLayer::create({255, 0, 0, 255}));
        // Added after the clip and outside it, so it also shows that clipping ends with the clip's
        // own children.
        screen.add(Screen::sprite({"G"}));
        EXPECT_EQ(screen.rows(), Rows{shown});
    }
}

TEST(ClippingNodeFixed, NestsEightDeepAndWarnsOnceBeyond) {
    Screen screen({10, 1});
    const test::LogCapture log;
    Node* parent = screen.scene();
    for (int depth = 0; depth < 9; ++depth) {
        auto* clip = ClippingNodeFixed::create(Screen::sprite({"W"}, {depth, 0}));
        clip->setInverted(true);
        parent->addChild(clip);
        // This sibling of the second clip is cut by the first stencil alone: x 0 stays hidden and
        // x 1 turns green, which proves that the outer level is restored after the inner one.
        if (depth == 1) parent->addChild(Screen::sprite({"GG"}));
        parent = clip;
    }
    parent->addChild(ColorLayer::create({255, 0, 0, 255}));

    // An extra drawing before the one in rows(), so that a warning repeated per frame would show
    // up as a second log line.
    screen.capture();
    // The eight inverted stencils hide x 0 to 7. The ninth, at x 8, is beyond the limit and hides
    // nothing, so red shows there.
    EXPECT_EQ(screen.rows(), Rows{".G......RR"});
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("Nesting more than 8 stencils")));
}

TEST(ClippingNodeFixed, AStencilRunsItsActionsWheneverItWasSet) {
    test::Stage stage;
    auto* late = stage.add(ClippingNodeFixed::create());
    // This clip is on the stage before it gets its stencil, the other one after, and the action
    // must advance in both cases.
    late->setStencil(Node::create());
    for (ClippingNodeFixed* clip : {stage.add(ClippingNodeFixed::create(Node::create())), late}) {
        clip->getStencil()->runAction(actions::moveTo(0.1f, {5, 0}));
        stage.wait(0.2f);
        EXPECT_EQ(clip->getStencil()->getPositionX(), 5);
    }
}

} // namespace
