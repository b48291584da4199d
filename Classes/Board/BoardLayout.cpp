/*
 * Turns the running screen into the distances that a board is played with. makeBoardMetrics reads
 * the window and the resolution type and fills the metrics from them, while guideReach supplies
 * the two values that depend on how tall the screen is. Some values go through phoneOrTablet and
 * others straight to resNumber or resInt, which take different units, so a number can't move from
 * one to the other unconverted.
 */
#include "Board/BoardLayout.h"

#include "KRKit/Resolution/KRResolution.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

/// How far the guide line reaches, which is further on tall screens.
struct GuideReach {
    int dotCount;
    int straightStepLimit;
};

/// Phone screens, 768 wide, reach further from this height on, and one straight step further again from the next.
constexpr float kTallHeight = 1394;
constexpr float kTallestHeight = 1579;

GuideReach guideReach() {
    const KRResolutionType type = KRResolutionHelper::sharedResolutionHelper()->getResolutionType();
    const float height = KRResolution::getPortraitHeightFromType(type);
    const bool isPhoneWidth =
        KRResolution::getPortraitWidthFromType(type) == KRResolution::getPortraitWidthFromType(kResPhone);
    // A screen of another width gets the short reach, whatever its height. On phone width a height
    // of exactly 1394 already counts as tall.
    if (!isPhoneWidth || height < kTallHeight) return {25, 14};
    // Both tall classes share 28 dots: a height of 1500 gives {28, 16}, and 1579 gives {28, 17}.
    return {28, height < kTallestHeight ? 16 : 17};
}

} // namespace

float phoneOrTablet(float phone, float tablet) {
    return resNumber({{kResSmallPhone, phone}, {kResSmallTablet, tablet}});
}

bool isTabletScreen() {
    return KRResolutionHelper::sharedResolutionHelper()->getFitResolutionType() == kResSmallTablet;
}

rules::BoardMetrics makeBoardMetrics() {
    const Size window = winSize();
    const GuideReach reach = guideReach();
    // Designated initializers must keep the order in which BoardMetrics declares its fields, so a
    // new value goes in at its declared place.
    return {
        .windowWidth = window.width,
        .windowHeight = window.height,
        .leftOffset = resNumber(-1, 139),
        .radius = resNumber(35, 57),
        .topMargin = resInt(125, 236),
        .diameter = phoneOrTablet(43.75f, 57),
        .bottomLine = static_cast<int>(phoneOrTablet(443, 500)),
        .leftWall = phoneOrTablet(21.25f, 98),
        .rightWall = phoneOrTablet(458.75f, 670),
        .collisionDistance = phoneOrTablet(28.75f, 37),
        .snapDistance = static_cast<int>(phoneOrTablet(43, 56)),
        .ceilingMargin = phoneOrTablet(75, 134),
        .fireBurnMargin = resInt(108, 200),
        .fireLandMargin = resNumber(125, 236),
        .flightSpeed =
            resNumber({{kResSmallPhone, 1312.5f}, {103, 2400}, {107, 2400}, {108, 2400}, {kResSmallTablet, 1590}}),
        .pivot = {window.width / 2, static_cast<float>(resInt(360, 563))},
        .dotCount = reach.dotCount,
        .dotSpacing = resInt(55, 90),
        .firstProbe = isTabletScreen() ? 5 : 7,
        .straightStepLimit = reach.straightStepLimit,
    };
}
