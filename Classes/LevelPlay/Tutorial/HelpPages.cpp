#include "LevelPlay/Tutorial/HelpPages.h"

#include <algorithm>

namespace {

using enum HelpPage::Form;
using enum HelpPage::Speech;

HelpPage::Offset below(float phone, float tablet) {
    return {{0, -phone}, {0, -tablet}};
}

HelpPage::Cell stone(int index) {
    return {index, "BubbleLayer/bubble_stone.png"};
}

HelpPage::Cell fog(int index) {
    return {index, "BubbleLayer/bubble_fog.png", nullptr, 1.06f};
}

std::vector<HelpPage::Cell> icedPairs() {
    const HelpPage::Cell leftHalves[] = {{74, "BubbleLayer/bubble_green.png"},
                                         {79, "BubbleLayer/bubble_red.png"},
                                         {92, "BubbleLayer/bubble_purple.png"},
                                         {87, "BubbleLayer/bubble_blue.png"}};
    std::vector<HelpPage::Cell> cells;
    for (const HelpPage::Cell& left : leftHalves) {
        for (const int index : {left.index, left.index + 1})
            cells.push_back({index, left.copy, "BubbleLayer/bubble_ice.png"});
    }
    return cells;
}

} // namespace

std::span<const HelpPage> HelpPage::all() {
    static const HelpPage pages[] = {
        {2, "HelpStepTwo", Swap, RightUp},
        {3, "HelpStepThree", BankShot, RightDown},
        {5, "HelpStepFive", Spotlight, LeftUp, {{68}}, below(51, 69)},
        {10, "HelpStepTen", StartBooster, RightUp},
        {11, "HelpStepEleven", BarBooster, LeftDown},
        {12,
         "HelpStepTwelve",
         Copies,
         LeftDown,
         {stone(80), stone(81), stone(90), stone(92), stone(91)},
         below(50, 71)},
        {13, "HelpStepThirteen", BarBooster, LeftDown},
        {15, "HelpStepFifteen", StartBooster, RightUp},
        {16, "HelpStepSixteen", Spotlight, LeftUpRoomy, {{70}}, below(47, 59)},
        {17, "HelpStepSeventeen", BarBooster, LeftDown},
        {18, "HelpStepEighteen", Copies, RightUp, {{88, "BubbleLayer/bubble_none.png"}}, below(35, 72)},
        {20, "HelpStepTwenty", BarBooster, LeftDown},
        {21,
         "HelpStepTwentyOne",
         Copies,
         LeftUpRoomy,
         {fog(56), fog(57), fog(58), fog(59)},
         {{-105, -52}, {-170, -77}}},
        {31, "HelpStepThirtyOne", Spotlight, LeftDown, {{89}}, below(77, 85)},
        {40, "HelpStepFourty", StartBooster, RightUp},
        {41, "HelpStepFourtyOne", Copies, LeftDown, icedPairs(), {{-30, -50}, {-54, -71}}},
        {45, "HelpStepFourtyFive", StartBooster, RightUp},
        {51, "HelpStepFiftyOne", Spotlight, LeftUp, {{88}}, below(86, 68)},
        {61, "HelpStepSixtyOne", Spotlight, LeftDown, {{45}}, below(44, 80)},
        {71, "HelpStepSeventyOne", Spotlight, LeftDown, {{47}}, below(55, 83)},
        {81, "HelpStepEightyOne", Text, LeftUp},
        {91, "HelpStepNinetyOne", Spotlight, LeftUp, {{68}}, below(44, 80)},
        {101, "HelpStepOneZeroOne", Spotlight, LeftUpRoomy, {{47}}, below(41, 117), 1.2142857f},
        {116, "HelpStepOneOneSix", Text, LeftUp},
        {131, "HelpStepOneThreeOne", Text, LeftUp},
        {146, "HelpStepOneFourSix", Spotlight, LeftUp, {{80}}, below(46, 59)},
        {161, "HelpStepOneSixOne", Spotlight, LeftDown, {{68}}, below(52, 77)},
        {176, "HelpStepOneSevenSix", Spotlight, LeftDown, {{78}}, below(52, 77)},
        {191, "HelpStepOneNineOne", Text, LeftUp},
        {206, "HelpStepTwoZeroSix", Spotlight, LeftDown, {{56}}, below(52, 77)},
        {221, "HelpStepTwoTwoOne", Spotlight, LeftUp, {{68}}, below(44, 80)},
        {236, "HelpStepTwoThreeSix", Spotlight, LeftUpRoomy, {{45}}, below(44, 80)},
        {266, "HelpStepTwoSixSix", Spotlight, LeftDown, {{68}}, below(52, 77)},
        {296, "HelpStepTwoNineSix", Text, LeftUp},
        {HelpPage::kPlayOnStep, "HelpFailedBubble", PlayOn, LeftDown},
    };
    return pages;
}

const HelpPage* HelpPage::find(int step) {
    const auto page = std::ranges::find(all(), step, &HelpPage::step);
    return page == all().end() ? nullptr : &*page;
}
