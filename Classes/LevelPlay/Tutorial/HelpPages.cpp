/*
 * Holds the table that ties each step to its text, form, speech bubble and builder, and answers
 * lookups in it. HelpAlertLayer finds its page once, keeps the pointer, calls the builder through
 * it and asks it for the speech bubble that suits the language.
 */
#include "LevelPlay/Tutorial/HelpPages.h"

#include <algorithm>

#include "LevelPlay/Tutorial/HelpAlertLayer.h"

// Made at the first call and kept until the program ends, so spans and pointers into it stay
// valid. The form must suit the builder: Copies needs cells with frames to draw, while Spotlight
// lights up the last cell only. Builders shared by several steps tell them apart by step number,
// so a new start booster also needs its place in kStartBoosterSteps, and a new bar booster its
// entry in getBoosterHelpArrowPoint, which otherwise falls back to the Color booster.
std::span<const HelpPage> HelpPage::all() {
    using enum Form;
    using enum Speech;
    using Layer = HelpAlertLayer;
    using enum korvane::KRLanguageType;
    constexpr Languages kChinese = languages({Chinese, TraditionalChinese});
    static const HelpPage pages[] = {
        {2, "HelpStepTwo", Swap, RightUp, &Layer::createStepSwitchBubbleLayer},
        {3, "HelpStepThree", BankShot, RightDown, &Layer::createStepUseWallLayer},
        {5, "HelpStepFive", Spotlight, LeftUp, &Layer::createStepBombBubbleLayer},
        {10, "HelpStepTen", StartBooster, RightUp, &Layer::createStepBeginBoosterLayer},
        {11, "HelpStepEleven", BarBooster, LeftDown, &Layer::createStepHelpBoostsLayer},
        {12, "HelpStepTwelve", Copies, LeftDown, &Layer::createStepStoneBubbleLayer},
        {13, "HelpStepThirteen", BarBooster, LeftDown, &Layer::createStepHelpBoostsLayer},
        {15, "HelpStepFifteen", StartBooster, RightUp, &Layer::createStepBeginBoosterLayer},
        {16, "HelpStepSixteen", Spotlight, LeftUpRoomy, &Layer::createStepLightBubbleLayer,
         kChinese | languages({Russian})},
        {17, "HelpStepSeventeen", BarBooster, LeftDown, &Layer::createStepHelpBoostsLayer},
        {18, "HelpStepEighteen", Copies, RightUp, &Layer::createStepSoftBubbleLayer},
        {20, "HelpStepTwenty", BarBooster, LeftDown, &Layer::createStepHelpBoostsLayer},
        {21, "HelpStepTwentyOne", Copies, LeftUpRoomy, &Layer::createStepFogBubbleLayer, kChinese},
        {31, "HelpStepThirtyOne", Spotlight, LeftDown, &Layer::createStepAdd3BubbleLayer},
        {40, "HelpStepFourty", StartBooster, RightUp, &Layer::createStepBeginBoosterLayer},
        {41, "HelpStepFourtyOne", Copies, LeftDown, &Layer::createStepIceBubbleLayer},
        {45, "HelpStepFourtyFive", StartBooster, RightUp, &Layer::createStepBeginBoosterLayer},
        {51, "HelpStepFiftyOne", Spotlight, LeftUp, &Layer::createStepWoodBubbleLayer},
        {61, "HelpStepSixtyOne", Spotlight, LeftDown, &Layer::createStepRadomBubbleLayer},
        {71, "HelpStepSeventyOne", Spotlight, LeftDown, &Layer::createStepStornBubbleLayer},
        {81, "HelpStepEightyOne", Text, LeftUp, &Layer::createStepAroundBubbleLayer},
        {91, "HelpStepNinetyOne", Spotlight, LeftUp, &Layer::createStepLockBubbleLayer},
        {101, "HelpStepOneZeroOne", Spotlight, LeftUpRoomy, &Layer::createStepCloudBubbleLayer},
        {116, "HelpStepOneOneSix", Text, LeftUp, &Layer::createStepFlyBubbleLayer},
        {131, "HelpStepOneThreeOne", Text, LeftUp, &Layer::createStepMonsterBubbleLayer, languages({Arabic})},
        {146, "HelpStepOneFourSix", Spotlight, LeftUp, &Layer::createStepRocketBubbleLayer},
        {161, "HelpStepOneSixOne", Spotlight, LeftDown, &Layer::createStepQuimbsBubbleLayer},
        {176, "HelpStepOneSevenSix", Spotlight, LeftDown, &Layer::createStepAddLessBubbleLayer},
        {191, "HelpStepOneNineOne", Text, LeftUp, &Layer::createStepCopyBubbleLayer},
        {206, "HelpStepTwoZeroSix", Spotlight, LeftDown, &Layer::createStepIceBombBubbleLayer},
        {221, "HelpStepTwoTwoOne", Spotlight, LeftUp, &Layer::createStepPaintBubbleLayer},
        {236, "HelpStepTwoThreeSix", Spotlight, LeftUpRoomy, &Layer::createStepBlackHoleLayer,
         kChinese | languages({Russian, Spanish, Arabic})},
        {266, "HelpStepTwoSixSix", Spotlight, LeftDown, &Layer::createStepGiftBubbleLayer},
        {296, "HelpStepTwoNineSix", Text, LeftUp, &Layer::createStepDoubleBubbleLayer, languages({Arabic})},
        {kPlayOnStep, "HelpFailedBubble", PlayOn, LeftDown, &Layer::createStepFailedLayer},
    };
    return pages;
}

const HelpPage* HelpPage::find(int step) {
    // Compares step by step and takes the first match, so the rows may stand in any order but a
    // repeated step would never be reached.
    const auto page = std::ranges::find(all(), step, &HelpPage::step);
    return page == all().end() ? nullptr : &*page;
}

// Picks only the picture; createStepBoardLayer places the tutor by the stored speech, which works
// because both sizes of LeftUp share one place.
HelpPage::Speech HelpPage::speechIn(korvane::KRLanguageType language) const {
    if (!(otherSizeIn & languages({language}))) return speech;
    // Swaps the two sizes: step 16 is roomy but gets LeftUp in Russian, and step 131 is LeftUp but
    // gets the roomy one in Arabic. Any other speech would turn into LeftUp here, so only rows
    // with one of these two may list languages.
    return speech == Speech::LeftUp ? Speech::LeftUpRoomy : Speech::LeftUp;
}
