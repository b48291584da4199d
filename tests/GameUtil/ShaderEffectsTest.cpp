/*
 * Draws sprites through the custom shader programs and compares single pixels with colours that
 * follow from the parameters. The programs' parameters are set through static calls and shared, so
 * each is set once before the drawing starts. The second test drives a shine action by hand to a
 * known moment and then checks that stopping it leaves the sprite without a program.
 */
#include <gtest/gtest.h>

#include "GameUtil/ShineAction.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "tests/support/Screen.h"

using namespace engine;
using test::Screen;

namespace {

TEST(ShaderEffects, EachProgramColoursThePixelAsItSays) {
    ShaderEffects::setFlash(0, 0, 1, 0.25f);
    ShaderEffects::setBlur({9, 1}, {1, 0}, {0.06f, 0, 0, 0});
    ShaderEffects::setLighting({128, 255, 255, 255}, {0, 40, 0});
    ShaderEffects::setGray();
    // All are read at the red pixel, x 4. Flash mixes in a quarter of blue: 255 * 0.75 = 191 and
    // 255 * 0.25 = 64. Blur leaves a tenth of the red and adds 0.15 of the green one pixel away
    // and 0.05 of the blue four away. Lighting scales red to 128 and adds 40 to green.
    const std::pair<const char*, Color3> cases[] = {{ShaderEffects::kFlash, {191, 0, 64}},
                                                    {ShaderEffects::kBlur, {26, 38, 13}},
                                                    {ShaderEffects::kLighting, {128, 40, 0}},
                                                    {ShaderEffects::kMatrix, {76, 76, 76}},
                                                    {ShaderEffects::kLaser, kWhite}};
    Screen screen({9, 1});
    Sprite* sprite = screen.add(Screen::sprite({"BkkGRkkkk"}));
    for (const auto& [key, expected] : cases) {
        sprite->setShaderProgram(ShaderEffects::programForKey(key));
        EXPECT_TRUE(test::isNear(screen.capture().at(4, 0), expected)) << key;
        screen.reopen();
        // The sprite keeps its program and no parameter is set again, so the reload must bring
        // back both the program and its values in the new context.
        ShaderEffects::reloadAllCustomShader();
        EXPECT_TRUE(test::isNear(screen.capture().at(4, 0), expected)) << key << " in a new context";
    }
}

TEST(ShineAction, SweepsADiagonalBandInNodeSpaceAndGivesTheProgramBack) {
    Screen screen({400, 100});
    Sprite* sprite = screen.add(Screen::sprite(Screen::Rows(100, std::string(300, 'k')), {100, 0}));
    ShineAction* shine = ShineAction::create(1, {}, {255, 255, 255, 180}, {}, {0.4f, 0.5f, 0.7f});
    sprite->runAction(actions::repeatForever(actions::sequence(shine, actions::delay(3))));

    // One round lasts 1 + 3 seconds, so this lands in the middle of the second sweep and shows
    // that the action can start over. The update then pins progress to exactly one half, whatever
    // the frame steps were.
    screen.wait(4.5f);
    shine->update(0.5f);
    // Half way, the brightest line runs from (100, 0) to (200, 100) of the sprite.
    const Image shown = screen.capture();
    // The sprite starts at x 100 and image rows count from the top, hence 200 + y and 99 - y.
    // Light falls from 180 to a quarter of it 20 pixels to the right; the left flank, from 0.5
    // down to 0.4, is steeper and already dark at 25.
    for (const int y : {10, 80}) {
        EXPECT_TRUE(test::isNear(shown.at(200 + y, 99 - y), {180, 180, 180})) << y;
        EXPECT_TRUE(test::isNear(shown.at(220 + y, 99 - y), {45, 45, 45})) << y;
        EXPECT_TRUE(test::isNear(shown.at(175 + y, 99 - y), kBlack)) << y;
    }
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getShaderProgram(), nullptr);
}

} // namespace
