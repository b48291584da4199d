/*
 * Draws small scenes and compares the resulting pixels, written as rows of colour letters from the
 * top down, with a dot where nothing shows. Pictures are a few pixels wide, so each expected row
 * can be worked out by hand. Besides placement and blending, the tests cover clipping, batching,
 * partial and stretched pictures, render textures and the loss of the graphics context. The last
 * one runs on a plain stage without a context.
 */
#include <gtest/gtest.h>

#include "engine/render/ColorLayer.h"
#include "engine/render/GlContext.h"
#include "engine/render/PolygonNode.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/StretchSprite.h"
#include "engine/render/Texture.h"
#include "tests/support/Screen.h"

using namespace engine;
using test::Screen;
using Rows = Screen::Rows;

namespace {

class Scissored : public Node {
public:
    explicit Scissored(Rect area) : area_(area) {}

    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        renderer.setScissor(area_);
        Node::visit(renderer, parentToWorld);
        // The scissor is state of the renderer, so it has to be cleared or it would clip the nodes
        // drawn next.
        renderer.setScissor(std::nullopt);
    }

private:
    Rect area_;
};

TEST(Drawing, PlacesFlipsAndTurnsATrimmedFrame) {
    Screen screen({4, 4});
    Texture* sheet = Texture::createWithImage(Screen::picture({"WWW", "WRG", "WBY"}));
    // The 2 by 2 piece was cut from a 4 by 4 picture, 0 from the left and 1 from the top. The
    // white around it in the sheet must not show.
    auto* sprite = screen.add(
        Sprite::createWithSpriteFrame(make<SpriteFrame>("", sheet, FrameLayout{{1, 1, 2, 2}, {0, 1}, {4, 4}})));
    sprite->setPosition({2, 2});
    EXPECT_EQ(screen.rows(), (Rows{"....", "RG..", "BY..", "...."}));

    sprite->setRotation(90);
    // Turning and flipping work on the whole 4 by 4 picture, so the trimmed piece moves to another
    // place as well as changing its own order.
    EXPECT_EQ(screen.rows(), (Rows{".BR.", ".YG.", "....", "...."}));

    sprite->setRotation(0);
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(screen.rows(), (Rows{"....", "..YB", "..GR", "...."}));
}

TEST(Drawing, BlendsOpacityTintAndAddedLight) {
    Screen screen({4, 1});
    screen.add(ColorLayer::create({0, 0, 255, 255}));
    screen.add(Screen::sprite({"R"}, {0, 0}))->setOpacity(128);
    screen.add(Screen::sprite({"W"}, {1, 0}))->setColor({10, 200, 30});
    screen.add(Screen::sprite({"R"}, {2, 0}))->setBlend(kBlendAdditive);
    screen.add(ColorLayer::create({255, 255, 0, 51}, {1, 1}))->setPosition({3, 0});

    const Image shown = screen.capture();
    // Half opaque red over blue gives (128, 0, 127). The tint replaces white, added red leaves the
    // blue in place, and alpha 51 is a fifth: 255 * 0.2 = 51 of yellow and 255 * 0.8 = 204 of
    // blue.
    const Color3 expected[] = {{128, 0, 127}, {10, 200, 30}, {255, 0, 255}, {51, 51, 204}};
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(test::isNear(shown.at(x, 0), expected[x])) << x;
}

TEST(Drawing, ScissorIsInPointsOfALetterboxedView) {
    Screen screen({8, 4});
    // Two points across 4 pixels of height make a scale of 2 and a 4 by 4 view, with two dark
    // columns on each side. The scissor from (1, 1) leaves its upper right quarter, and its excess
    // width must not reach the bar.
    View::shared().setDesignSize({2, 2});
    screen.add(ColorLayer::create({0, 0, 255, 255}));
    screen.add(make<Scissored>(Rect{1, 1, 50, 50}))->addChild(ColorLayer::create({255, 0, 0, 255}));
    // Drawn after the clipped node and outside its area, so it appears only if the scissor was
    // cleared.
    screen.add(ColorLayer::create({0, 255, 0, 255}, {0.5f, 0.5f}));
    EXPECT_EQ(screen.rows(), (Rows{"..BBRR..", "..BBRR..", "..BBBB..", "..GBBB.."}));
    // The view is shared, so the design size is reset for the tests that follow.
    View::shared().setDesignSize({});
}

TEST(Drawing, OneSheetIsOneDrawCallWhateverLiesOffScreenBetween) {
    Screen screen({2, 1});
    Texture* sheet = Texture::createWithImage(Screen::picture({"RG"}));
    const auto addSprites = [&](int count, int column) {
        for (int i = 0; i < count; ++i) {
            screen.add(Sprite::createWithTexture(sheet, {column, 0, 1, 1}))->setPosition({column + 0.5f, 0.5f});
        }
    };
    addSprites(1000, 0);
    // This sprite is off the screen and the next one fully transparent. Each has a texture of its
    // own, so drawing either would split the batch.
    screen.add(Screen::sprite({"W"}, {2, 0}));
    screen.add(Screen::sprite({"W"}))->setOpacity(0);
    addSprites(1000, 0);
    EXPECT_EQ(screen.rows(), Rows{"R."});
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);

    // With these there are 5001 sprites. The green one comes last and would be missing if the rest
    // were dropped when a batch fills up.
    addSprites(3000, 0);
    addSprites(1, 1);
    EXPECT_EQ(screen.rows(), Rows{"RG"}) << "a full batch loses nothing";
}

TEST(Drawing, ABarUncoversItsPictureFromTheMidpoint) {
    Screen screen({4, 2});
    ProgressBar* bar = screen.add(ProgressBar::create(Screen::sprite({"RGBY", "WWWR"})));
    bar->setPosition({2, 1});
    EXPECT_EQ(screen.rows(), (Rows{"....", "...."}));

    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    // 75 percent of four columns uncovers three, from the left because the midpoint is at x 0.
    bar->runAction(actions::progressTo(0.2f, 75));
    screen.wait(0.3f);
    EXPECT_EQ(screen.rows(), (Rows{"RGB.", "WWW."}));

    bar->setMidpoint({0.5f, 0});
    // Now only the height changes, so 50 percent of two rows shows the lower one, from the
    // midpoint at the bottom.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(50);
    EXPECT_EQ(screen.rows(), (Rows{"....", "WWWR"}));
}

TEST(Drawing, AStretchedPictureKeepsItsCorners) {
    Screen screen({5, 3});
    auto* box = screen.add(make<StretchSprite>(Screen::sprite({"RWG", "WWW", "BWY"})->getSpriteFrame()));
    box->setContentSize({5, 3});
    box->setPosition({2.5f, 1.5f});
    const Rows rows = screen.rows();
    // Only the corners and the middle of the top edge are compared, as these keep their colours
    // when a 3 by 3 picture is widened to 5.
    EXPECT_EQ((std::string{rows[0][0], rows[0][2], rows[0][4], rows[2][0], rows[2][4]}), "RWGBY");
}

TEST(Drawing, FillsAPolygonWithAnOddNumberOfCorners) {
    Screen screen({4, 3});
    screen.add(PolygonNode::create())->addPolygon({{0, 0}, {4, 0}, {4, 1}, {1.6f, 3}, {0, 3}}, {0, 255, 0, 255});
    // A pixel is filled when its centre lies inside. The slanted edge is at x 3.4 for y 1.5 and at
    // 2.2 for y 2.5, which gives three and then two pixels.
    EXPECT_EQ(screen.rows(), (Rows{"GG..", "GGG.", "GGGG"}));
}

TEST(Drawing, ARenderTextureShowsWhatItCapturedUpright) {
    Screen screen({4, 2});
    RenderTexture* texture = screen.add(RenderTexture::create(2, 2));
    texture->setPosition({3, 1});
    texture->capture(*Screen::sprite({"RG", "B."}));
    // Lies behind the texture although it is added later, and shows through the empty corner of
    // the captured picture.
    screen.add(ColorLayer::create({255, 255, 255, 255}), -1);
    EXPECT_EQ(screen.rows(), (Rows{"WWRG", "WWBW"}));
    EXPECT_EQ(RenderTexture::create(0, 100000), nullptr);
}

TEST(Drawing, TexturesProgramsAndUniformsOutliveTheirContext) {
    Screen screen({2, 1});
    const RefPtr<ShaderProgram> program = ShaderProgram::create(
        ShaderProgram::kStandardVertexStage, "uniform vec4 u_ink; void main() { gl_FragColor = u_ink; }");
    program->setUniform("u_ink", {0, 1, 0, 1});
    screen.add(Screen::sprite({"R"}));
    screen.add(Screen::sprite({"R"}, {1, 0}))->setShaderProgram(program);
    // The right sprite has a red picture, so green proves that the program and its uniform are in
    // use.
    EXPECT_EQ(screen.rows(), Rows{"RG"});

    screen.reopen();
    // Has to follow the reopening, since everything is created again in the new context. The
    // uniform is not set again here, so the program must have kept its value.
    gl::reloadAfterContextLoss();
    EXPECT_EQ(screen.rows(), Rows{"RG"});

    const test::LogCapture log;
    program->setSources("", "nonsense");
    // A sprite whose program does not build is left out, and the other is still drawn.
    EXPECT_EQ(screen.rows(), Rows{"R."});
    EXPECT_FALSE(log.lines.empty());
}

TEST(SpriteAnimation, ShowsEachFrameInTurnWithoutAContext) {
    test::Stage stage;
    Sprite* sprite = stage.add(Screen::sprite({"W"}));
    const RefPtr<SpriteFrame> original = sprite->getSpriteFrame();
    const Vector<SpriteFrame> frames{Screen::sprite({"R"})->getSpriteFrame(), Screen::sprite({"GG"})->getSpriteFrame()};
    // The null frame is dropped, so the two left take 0.2 seconds each. The looks at 0.15, 0.30
    // and 0.45 meet the first, the second and, after the end, the original.
    SpriteAnimation* animation = SpriteAnimation::create({frames[0], nullptr, frames[1]}, 0.2f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(actions::animate(animation));

    for (SpriteFrame* expected : {frames[0].get(), frames[1].get(), original.get()}) {
        stage.wait(0.15f);
        Director::shared().draw();
        EXPECT_EQ(sprite->getSpriteFrame(), expected);
    }
}

} // namespace
