// The pages that teach a bubble of the board, on the level that brings it in: where its bubbles lie, and how far below
// them the arrow points.

#include "KRKit/Resolution/KRResolutionHelper.h"
#include "LevelPlay/Tutorial/HelpAlertLayer.h"

using namespace korvane;

namespace {

using Cell = HelpPage::Cell;

// Heights grow upwards, hence the minus signs: below(51, 69) is {0, -51} on phones and {0, -69} on
// tablets, added to the centre of the last cell.
HelpPage::Offset below(float phone, float tablet) {
    return {{0, -phone}, {0, -tablet}};
}

Cell stone(int index) {
    return {index, "BubbleLayer/bubble_stone.png"};
}

Cell fog(int index) {
    // The null cover is skipped when the page is built; it is spelled out only to reach the scale
    // after it.
    return {index, "BubbleLayer/bubble_fog.png", nullptr, 1.06f};
}

/// Pairs of bubbles of one colour, each under ice.
std::vector<Cell> icedPairs() {
    const Cell leftHalves[] = {{74, "BubbleLayer/bubble_green.png"},
                               {79, "BubbleLayer/bubble_red.png"},
                               {92, "BubbleLayer/bubble_purple.png"},
                               {87, "BubbleLayer/bubble_blue.png"}};
    std::vector<Cell> cells;
    for (const Cell& left : leftHalves) {
        // Each entry names the left bubble and the next index is its partner, so four entries give
        // eight cells, ending with 87 and 88.
        for (const int index : {left.index, left.index + 1})
            cells.push_back({index, left.copy, "BubbleLayer/bubble_ice.png"});
    }
    return cells;
}

} // namespace

void HelpAlertLayer::createStepBombBubbleLayer() {
    // A cell with an index alone draws no copy: the real bubble shows through the spotlight.
    createStepBoardLayer({{68}}, below(51, 69));
}

void HelpAlertLayer::createStepStoneBubbleLayer() {
    // 91 comes last, out of order, because the arrow points at the last cell.
    createStepBoardLayer({stone(80), stone(81), stone(90), stone(92), stone(91)}, below(50, 71));
}

void HelpAlertLayer::createStepLightBubbleLayer() {
    createStepBoardLayer({{70}}, below(47, 59));
}

void HelpAlertLayer::createStepSoftBubbleLayer() {
    // This page has a shadow over the whole board instead of a spotlight, so the bubble has to be
    // drawn again on top.
    createStepBoardLayer({{88, "BubbleLayer/bubble_none.png"}}, below(35, 72));
}

void HelpAlertLayer::createStepFogBubbleLayer() {
    // The arrow's tip lies to the left of cell 59, the last one, as well as below it.
    createStepBoardLayer({fog(56), fog(57), fog(58), fog(59)}, {{-105, -52}, {-170, -77}});
}

void HelpAlertLayer::createStepAdd3BubbleLayer() {
    createStepBoardLayer({{89}}, below(77, 85));
}

void HelpAlertLayer::createStepIceBubbleLayer() {
    // The last cell is 88, the right half of the blue pair; going left brings the tip towards the
    // middle of that pair.
    createStepBoardLayer(icedPairs(), {{-30, -50}, {-54, -71}});
}

void HelpAlertLayer::createStepWoodBubbleLayer() {
    createStepBoardLayer({{88}}, below(86, 68));
}

void HelpAlertLayer::createStepRadomBubbleLayer() {
    createStepBoardLayer({{45}}, below(44, 80));
}

void HelpAlertLayer::createStepStornBubbleLayer() {
    createStepBoardLayer({{47}}, below(55, 83));
}

void HelpAlertLayer::createStepAroundBubbleLayer() {
    // Without cells there is no arrow, and the height of the tutor starts from the window alone.
    createStepBoardLayer();
}

void HelpAlertLayer::createStepLockBubbleLayer() {
    createStepBoardLayer({{68}}, below(44, 80));
}

void HelpAlertLayer::createStepCloudBubbleLayer() {
    // A cloud is drawn larger than a bubble.
    const bool tablet = KRResolutionHelper::sharedResolutionHelper()->getResolutionType() >= kResSmallTablet;
    // Multiplies the usual radius of the spotlight: on a phone 21 becomes about 25.5.
    createStepBoardLayer({{47}}, below(41, 117), tablet ? 1.2096774f : 1.2142857f);
}

void HelpAlertLayer::createStepFlyBubbleLayer() {
    createStepBoardLayer();
}

void HelpAlertLayer::createStepMonsterBubbleLayer() {
    createStepBoardLayer();
}

void HelpAlertLayer::createStepRocketBubbleLayer() {
    createStepBoardLayer({{80}}, below(46, 59));
}

void HelpAlertLayer::createStepQuimbsBubbleLayer() {
    createStepBoardLayer({{68}}, below(52, 77));
}

void HelpAlertLayer::createStepAddLessBubbleLayer() {
    createStepBoardLayer({{78}}, below(52, 77));
    // Must follow createStepBoardLayer, which makes the label that is scaled.
    scaleTextIn(KRLanguageType::Russian, 0.95f);
}

void HelpAlertLayer::createStepCopyBubbleLayer() {
    createStepBoardLayer();
}

void HelpAlertLayer::createStepIceBombBubbleLayer() {
    createStepBoardLayer({{56}}, below(52, 77));
}

void HelpAlertLayer::createStepPaintBubbleLayer() {
    createStepBoardLayer({{68}}, below(44, 80));
}

void HelpAlertLayer::createStepBlackHoleLayer() {
    createStepBoardLayer({{45}}, below(44, 80));
}

void HelpAlertLayer::createStepGiftBubbleLayer() {
    createStepBoardLayer({{68}}, below(52, 77));
    // As with the Russian text above, the label exists only after the layout.
    scaleTextIn(KRLanguageType::English, 0.92f);
}

void HelpAlertLayer::createStepDoubleBubbleLayer() {
    // No cells here either: the page is words over a shadow, so taughtCells_ stays empty.
    createStepBoardLayer();
}
