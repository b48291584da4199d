/*
 * Pins down how loosely typed values behave: numbers read from text, random draws, lookups in
 * nested dictionaries and string splitting. The tests stand alone and call their helpers directly.
 * Many expected values lie at edges, such as overflow, swapped bounds, empty path parts and
 * missing keys.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "KRKit/Json/KRJSON.h"
#include "KRKit/Util/KRDictionaryUtil.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "KRKit/Util/KRStringUtil.h"
#include "KRKit/Values/KRNumber.h"

using namespace engine;
using namespace korvane;
using testing::ElementsAre;

namespace {

TEST(KRNumber, TakesItsKindFromHowItIsWritten) {
    using enum KRNumber::ValueType;
    // The kind follows the text: 0.5 fits a float exactly and 0.7 does not, while an exponent
    // gives Double even for 1e3. The int view clamps 9999999999 to INT_MAX, but reads 1.5e300 as 1
    // and true as 0.
    const struct {
        const char* text;
        KRNumber::ValueType kind;
        int intView;
    } cases[] = {{"123", Int, 123},
                 {"-2147483648", Int, INT_MIN},
                 {"9999999999", LongLong, INT_MAX},
                 {"0.5", Float, 0},
                 {"0.7", Double, 0},
                 {"1e3", Double, 1000},
                 {"1e999", Double, INT_MAX},
                 {"true", Bool, 0},
                 {"1700000100.5", Double, 1700000100},
                 {"1.5e300", Double, 1}};
    for (const auto& [text, kind, intView] : cases) {
        const KRNumber* number = KRNumber::create(String::create(text));
        EXPECT_EQ(number->valueType(), kind) << text;
        EXPECT_EQ(number->intValue(), intView) << text;
    }
}

TEST(KRNumber, ANewValueLeavesNoViewOfTheOld) {
    KRNumber* number = KRNumber::create((1LL << 40) + 7);
    // A number set as long long keeps its low 32 bits here, 7, where the text above was clamped.
    EXPECT_EQ(number->intValue(), 7);
    number->setValue(-2.9);
    EXPECT_EQ(number->int64Value(), -2);
    number->setValue(false);
    EXPECT_EQ(number->int64Value(), 0);
}

TEST(KRRandomHelper, ReachesEveryValueButTheUpperBound) {
    const auto valuesOf = [](auto draw) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(draw());
        return seen;
    };
    // Bounds may come swapped, and the larger one is left out unless both are equal.
    EXPECT_THAT(valuesOf([] { return KRRandomHelper::randomIntBetween(7, 3); }), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(valuesOf([] { return KRRandomHelper::randomIntBetween(5, 5); }), ElementsAre(5));
    EXPECT_THAT(valuesOf([] { return KRRandomHelper::randomInt(-3); }), ElementsAre(-3, -2, -1));
    EXPECT_THAT(valuesOf([] { return KRRandomHelper::randomFloatRange(3, 0.99f); }), ElementsAre(2, 3));
}

TEST(KRDictionaryUtil, FollowsPathsAndConvertsWhatItFinds) {
    using Util = KRDictionaryUtil;
    const auto* root =
        dynamic_cast<Dictionary*>(KRJSON().objectWithString(R"({"a":{"b":5},"text":"12abc","yes":"True"})"));
    for (const char* path : {"a/b", "a//b", "/a/b/"}) EXPECT_EQ(Util::tryToGetIntValue(root, path), 5) << path;
    for (const char* path : {"a/b/c", "x/b", "//"}) EXPECT_FALSE(Util::tryToGetObjectValue(root, path)) << path;

    EXPECT_EQ(Util::tryToGetIntValue(root, "text"), 12);
    EXPECT_EQ(Util::tryToGetIntValue(nullptr, "text", 7), 7);
    // The default is not used here: the key exists, and the text True reads as false.
    EXPECT_FALSE(Util::tryToGetBoolValue(root, "yes", true));
    EXPECT_EQ(Util::tryToGetStringValue(root, "a/b")->str(), "5");
    EXPECT_EQ(Util::tryToGetStringValue(root, "missing", "unused")->str(), "0");
}

TEST(KRStringUtil, SplitsAndReplaces) {
    // The text yields a, b and two empty pieces, which the third argument fills; the call below
    // drops empty pieces.
    EXPECT_THAT(KRStringUtil::split("a--b----", "--", "x"), ElementsAre("a", "b", "x", "x"));
    EXPECT_EQ(KRStringUtil::componentsSeparatedByString("a,,b,", ",")->size(), 2u);
    // Inserted text is not searched again, or this would not end.
    EXPECT_EQ(KRStringUtil::stringByReplacingOccurrencesOfString("aaa", "a", "aa"), "aaaaaa");
}

} // namespace
