/*
 * Checks lookup and storage of values by path in nested dictionaries, then the text splitting and
 * URL coding helpers, each through its returned values.
 */
#include <gmock/gmock.h>

#include "Foundation/Util/DictionaryPath.h"
#include "Foundation/Util/StringUtil.h"
#include "Foundation/Util/TextUtil.h"
#include "KRKit/Values/KRNumber.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(DictionaryPath, StoresAndFindsNestedValues) {
    Dictionary root;
    ASSERT_TRUE(setKeyValues(&root, {{"a.b", Number::create(-2.9)}, {"json", korvane::KRNumber::create(1)}}));
    // A slash and a dot both separate, and the empty part in "a//b" is skipped. The stored -2.9 is
    // cut toward zero, so it reads as -2.
    for (const char* path : {"a/b", "a.b", "a//b"}) EXPECT_EQ(intAtPath(&root, path), -2) << path;
    // The default 7 comes back when the path goes on past a number, ends in a slash, stops at a
    // dictionary or is empty, and also for a KRNumber leaf.
    for (const char* path : {"a/b/c", "a/b/", "a", "", "json"}) EXPECT_EQ(intAtPath(&root, path, 7), 7) << path;
    EXPECT_EQ(stringAtPath(&root, "a/b")->str(), "-2");
    EXPECT_EQ(dictionaryAtPath(&root, "a/"), root.get("a"));

    // a/b already holds a number, which cannot take a child, so the store is refused.
    EXPECT_FALSE(setObjectAtPath(&root, Number::create(1), "a/b/c"));
    // With "|" as the separator, the dot in "x.png" belongs to the key.
    EXPECT_TRUE(setObjectAtPath(&root, Number::create(1), "x.png|y", "|"));
    EXPECT_TRUE(root.get<Dictionary>("x.png")->contains("y"));
}

TEST(TextUtil, SplitsInThreeWays) {
    EXPECT_THAT(tokenize("a;b,,c", ";,", true), ElementsAre("a", "b", "c"));
    // Without skipping, an empty part becomes the filler "-", also after the last separator.
    EXPECT_THAT(tokenize("a;b,,c;", ";,", false, "-"), ElementsAre("a", "b", "-", "c", "-"));
    EXPECT_THAT(splitInts("05,,x,-3"), ElementsAre(5, 0, 0, -3));
    EXPECT_EQ(StringUtil::split("a,,b", ",")->at<String>(1)->str(), ",b");
}

TEST(TextUtil, CodesAddresses) {
    EXPECT_EQ(UrlEncode("a b&\xE4"), "a%20b&%E4");
    // The space and the byte E4 are decoded, while %41, %2F and the malformed %zz and %2 stay as
    // written.
    EXPECT_EQ(UrlDecode("%41%20+%e4%2F%zz%2"), "%41  \xE4%2F%zz%2");
}

} // namespace
