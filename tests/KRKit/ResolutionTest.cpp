/*
 * Matches screen sizes to a supported shape and its design size, and scales values given per
 * shape. The first test builds a helper for each frame size. The others set the shape on the
 * shared helper, which keeps it, before they read values.
 */
#include <gmock/gmock.h>

#include "KRKit/Resolution/KRResHolders.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/scene/View.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace korvane;

namespace {

void fitTo(KRResolutionType type) {
    KRResolutionHelper::sharedResolutionHelper()->fitResolution(type);
}

TEST(ScreenFit, PicksTheNearestSupportedShape) {
    // The turned screen 1280 x 720 keeps type 101 and swaps the design to 854 x 480.
    const struct {
        Size screen;
        KRResolutionType type;
        Size design;
    } cases[] = {{{480, 800}, 0, {480, 800}},     {{768, 1280}, 100, {480, 800}},  {{600, 1000}, 100, {480, 800}},
                 {{720, 1280}, 101, {480, 854}},  {{1080, 2160}, 103, {480, 960}}, {{1200, 1920}, 105, {480, 768}},
                 {{1536, 2048}, 102, {480, 720}}, {{320, 480}, 2, {480, 720}},     {{1280, 720}, 101, {854, 480}}};
    for (const auto& [screen, type, design] : cases) {
        View::shared().setFrameSize(screen);
        const KRResolutionHelper helper;
        EXPECT_EQ(helper.getResolutionType(), type) << screen;
        EXPECT_EQ(helper.getDesignResolution(), design) << screen;
    }
}

TEST(ResValue, PrefersTheOwnShapeThenTheNearestThenTheTablet) {
    fitTo(101);
    // The first argument wins and shrinks by 0.625, so 100 becomes 62.5; the 16s below become 10
    // in the same way.
    EXPECT_EQ(resPoint({100, 200}, {1, 1}), Point(62.5, 125));
    EXPECT_FLOAT_EQ(resNumber({{100, 1}, {101, 16}}), 10);
    EXPECT_FLOAT_EQ(resNumber({{101, 16}, {100, 1}}), 10);
    // The entry for 1 beats the one for 101 and comes back unscaled.
    EXPECT_FLOAT_EQ(resNumber({{101, 16}, {1, 7}}), 7);
    // With nothing nearer, 2000 serves at its own scale: 32 x 0.3125 = 10.
    EXPECT_FLOAT_EQ(resNumber({{2000, 32}}), 10);
    EXPECT_FLOAT_EQ(resNumber({{2000, 1}, {100, 16}}), 10);

    fitTo(109);
    EXPECT_FLOAT_EQ(resNumber({{100, 1}, {108, 16}}), 10);
    EXPECT_FLOAT_EQ(resNumber({{108, 16}, {100, 1}}), 10);

    fitTo(kResTablet);
    EXPECT_EQ(resRect({1, 1, 1, 1}, {2, 4, 6, 8}), Rect(1, 2, 3, 4));
}

TEST(ResValue, HoldersScaleNumbersOnlyAndWarnWhenEmpty) {
    fitTo(kResPhone);
    EXPECT_EQ(KRResNumber::create(30, 45)->intValue(), 30);

    KRResNumber* number = KRResNumber::create();
    number->setNumber(30, kResPhone);
    EXPECT_EQ(number->floatValue(), 18.75f);
    EXPECT_EQ(number->intValue(), 18);
    // A bool skips the factor; 1 x 0.625 would be cut to 0.
    number->setNumber(true, kResPhone);
    EXPECT_EQ(number->intValue(), 1);

    const test::LogCapture log;
    number->clear();
    EXPECT_EQ(number->intValue(), 0);
    EXPECT_THAT(log.lines, testing::ElementsAre("WARNING: KRResNumber can't find int for this resolution!"));
}

} // namespace
