/*
 * Covers the small languages that the bake sources use: expressions in braces, name patterns that
 * expand into variants, and Arabic text reordered for bitmap labels. Most cases are tables of
 * input and expected text, with faults matched by part of their message.
 */
#include <gmock/gmock.h>

#include "tools/bake/Error.h"
#include "tools/bake/source/Arabic.h"
#include "tools/bake/source/Variants.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Expressions, GiveTheirValueOrSayWhatIsWrong) {
    Functions functions("");
    functions.getPalette().add("ink", "#204060");
    const Scope scope(functions, {{"w", "300"}, {"state", "down"}, {"order", "007"}, {"xy", "0 0 6 12"}});
    // Operators of equal rank group from the left, % gives -1%3 = 2, and the branch not taken is
    // not evaluated, so missing and 1/0 do no harm there. order keeps its zeros because it stays
    // text. clearance takes ellipses as x y rx ry: the point 0, 16 lies 16 - 10 = 6 outside the
    // first, and 50, 3 lies 2 inside the second.
    const std::pair<const char*, const char*> values[] = {
        {"{w/2-6-4} {-w*2+1} {(1+2)*3} {1/3*3} {-1%3}", "140 -599 9 1 2"},
        {"{state=='down' ? 'a' : missing}{w lt 5 ? 1/0 : w>400 ? 'b' : 'c'}", "ac"},
        {"{not w==1 and (1 or missing)} {0 and missing}", "1 0"},
        {"{state+'_'+order}", "down_007"},
        {"{light(ink,.5)} {mix(#f00,ink,0)} {dark(ink,1)}", "#90a0b0 #ff0000 #000000"},
        {"{pick(2,'x',ink)} {max(1,w,2)} {min(w,-2)} {sin(30)} {nth(xy,3)} {count(xy)}", "ink 300 -2 0.5 12 4"},
        {"{curve(xy)}", "M0 0 C1 2 5 10 6 12 "},
        {"{clearance('0 0 10 10 50 0 20 5',0,16)} {clearance('0 0 10 10 50 0 20 5',50,3)}", "6 -2"},
    };
    for (const auto& [text, value] : values) EXPECT_EQ(scope.substitute(text), value);

    const std::pair<const char*, const char*> faults[] = {
        {"{h}", "no parameter or colour 'h'"},
        {"{state*2}", "'down' is not a number"},
        {"{w/0}", "not a finite number"},
        {"{w w}", "unexpected"},
        {"{pick(0,1)}", "out of range"},
        {"{light(ink)}", "takes 2 arguments"},
        {"{clearance('0 0 10',0,0)}", "x y rx ry"},
        {"{w", "not closed"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { scope.substitute(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
    }
}

TEST(Variants, SpellNamesAndSetParameters) {
    const Functions functions("");
    const Params lists = {{"lang", "en,zh"}, {"suffix", ":en,_zh:zh"}};
    // The first variable of a pattern changes slowest. An item such as _zh:zh puts _zh into the
    // name and zh into the parameter, so :en adds nothing to the name. The form with in takes
    // single characters, even the colon and the comma.
    const struct {
        const char* pattern;
        const char* shown;
        const char* expected;
    } cases[] = {
        {"b_{n=1..2}_{lang}", "{n}{lang}", "b_1_en=1en b_1_zh=1zh b_2_en=2en b_2_zh=2zh "},
        {"level{lang=@suffix}", "{lang}", "level=en level_zh=zh "},
        {"{c in 1:,关}", "{c}", "1=1 :=: ,=, 关=关 "},
        {"{lang=zh}/{lang}{lang=='zh'?'!':''}", "", "zh/zh!= "},
    };
    for (const auto& [pattern, shown, expected] : cases) {
        std::string all;
        for (const auto& [name, scope] : expandVariants(pattern, Scope(functions), lists)) {
            all += name + "=" + scope.substitute(shown) + " ";
        }
        EXPECT_EQ(all, expected);
    }
}

TEST(Arabic, IsJoinedReversedAndBrokenForBitmapLabels) {
    // Beh, alef, beh; a number, which keeps its order; lam and alef, which become one letter on the second line.
    EXPECT_EQ(toVisualArabic("\u0628\u0627\u0628 12 \u0644\u0627", 7), "12 \ufe8f\ufe8e\ufe91\n\ufefb");

    const LoneLetter initialBeh = loneLetterOf("\ufe91");
    // The zero width joiner after beh keeps the joined shape when the letter stands alone.
    EXPECT_EQ(initialBeh.text, "\u0628\u200d");
    EXPECT_TRUE(initialBeh.joinsLeft);
    EXPECT_FALSE(initialBeh.joinsRight);
}

} // namespace
} // namespace bake
