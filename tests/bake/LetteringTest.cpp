/*
 * Judges drawn lettering by measuring it: captions in four scripts are rendered to find where
 * their ink lies, wrapped lines are compared by contour count, and single glyphs by the size of
 * their figures. One style serves all three tests.
 */
#include <gtest/gtest.h>

#include "tools/bake/picture/Render.h"

namespace bake {
namespace {

const Style kStyle{
    .size = 50, .weight = 2, .outline = "#000000", .outlineWidth = 4, .shadow = "#000000", .shadowDy = 5};

std::size_t contourCount(const Outlines& outlines) {
    std::size_t count = 0;
    for (const Outlines::Run& run : outlines.runs) count += run.contours.size();
    return count;
}

TEST(Captions, StayWithinTheirBoxAndFillIt) {
    constexpr int kMargin = 50;
    const std::pair<const char*, Params> cases[] = {
        {"Jogar de novo", {{"lang", "pt"}}},
        {"Ещё уровень", {{"lang", "ru"}, {"arc", "12"}}},
        {"消除三个相同颜色的泡泡", {{"lang", "zh"}, {"wrap", "1"}}},
        {"العب مرة أخرى", {{"lang", "ar"}, {"align", "right"}}},
    };
    for (auto [text, params] : cases) {
        params.insert({{"w", "240"}, {"h", "90"}});
        const Figure caption = drawCaption(text, kStyle, params, "c");
        // The caption's box covers 50 to 290 by 50 to 140 of a larger picture, so ink that spills
        // out of it is still drawn and can be measured.
        const Figure framed{"<g transform='translate(50 50)'>" + caption.svg + "</g>", 240 + 2 * kMargin,
                            90 + 2 * kMargin};
        const engine::Rect ink = renderFigure(framed).findInk().toRect();
        const engine::Rect box(kMargin - 1, kMargin - 1, 242, 92);
        // The union equals the box only if no ink lies outside, with one pixel of spill allowed on
        // each side.
        EXPECT_EQ(box.united(ink), box) << text;
        EXPECT_GT(ink.size.width, 200) << text;
    }
}

TEST(Captions, LoseNoLetterHoweverLongTheirLines) {
    Paragraph paragraph{"طابق 3 فقاعات من اللون نفسه لإزالتها، ولا تتأخر!", &languageOf("ar")};
    // Taken before a wrap width is set, as the baseline: a letter lost at a line break would lower
    // the count.
    const std::size_t whole = contourCount(typeset(paragraph, kStyle));
    for (paragraph.wrapWidth = 300; paragraph.wrapWidth < 700; paragraph.wrapWidth += 20) {
        const Outlines wrapped = typeset(paragraph, kStyle);
        EXPECT_GT(wrapped.lineCount, 1);
        EXPECT_EQ(contourCount(wrapped), whole) << paragraph.wrapWidth;
    }
}

TEST(Glyphs, AreEquallyHighAndDigitsEquallyWide) {
    const auto draw = [](const char* text) { return drawGlyph(text, kStyle, {}, "g"); };
    EXPECT_EQ(draw("1").width, draw("8").width);
    EXPECT_LT(draw(":").width, draw("8").width);
    for (const char* text : {":", ",", "$", "x"}) EXPECT_EQ(draw(text).height, draw("8").height);
}

} // namespace
} // namespace bake
