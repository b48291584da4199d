/*
 * Sends texts and values through KRJSON and compares the exact text or errors that come back.
 * rewritten() runs the parser and then the writer, so one comparison covers both, and a null from
 * the writer shows as the word refused. errorsOf() flattens the error trace for the tests that
 * compare messages. The other tests fix the limits on nesting, on numbers and on truncated input.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

#include "KRKit/Json/KRJSON.h"
#include "KRKit/Values/KRNumber.h"

using namespace engine;
using namespace korvane;

namespace {

std::string rewritten(const std::string& text) {
    KRJSON json;
    // The parser's result goes on unchecked, so after a refused text the writer gets null and must
    // itself answer null.
    const String* written = json.stringWithObject(json.objectWithString(text.c_str()));
    return written ? written->str() : "refused";
}

/// "CODE MESSAGE" for each error, from the innermost.
std::vector<std::string> errorsOf(const KRJSON& json) {
    std::vector<std::string> errors;
    for (const auto& error : json.errorTrace()) {
        errors.push_back(std::to_string(error->code()) + " " + error->localizedDescription()->str());
    }
    return errors;
}

TEST(Json, ReadsAndWritesEveryKindOfValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"( { "b" : [true, false, null], "a" : {} } )", R"({"b":[true,false,null],"a":{}})"},
        {"[0,-5,9999999999,0.5,1E+3]", "[0,-5,9999999999,0.500000,1000.000000]"},
        {R"(["\"\\\/\b\f\n\r\t\u0001"])", R"(["\"\\/\b\f\n\r\t\u0001"])"},
        {R"(["é\u00e9\u4E2d\ud83d\ude00"])", R"(["éé中😀"])"},
        {R"([1 2 {"a":1 "b":2}])", R"([1,2,{"a":1,"b":2}])"},
        {R"({"a":1,"a":2})", R"({"a":2})"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected);
}

TEST(Json, SaysWhatIsWrongWithAText) {
    // A text that ends inside a string gives control character 0x0 after a plain letter, but an
    // end of file after a complete escape.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "12 Json string is NULL"},
        {" ", "11 Unexpected end of string"},
        {"5", "4 Valid fragment, but not JSON"},
        {"{}x", "10 Garbage after JSON"},
        {"[1, ]", "9 Trailing comma disallowed in array"},
        {R"({"a":1,})", "9 Trailing comma disallowed in object"},
        {"[1", "11 End of input while parsing array"},
        {"{", "11 End of input while parsing object"},
        {"{a}", "3 Object key string expected"},
        {R"({"a" 1})", "3 Expected ':' separating key and value"},
        {"[nul]", "3 Expected 'null'"},
        {"[+1]", "2 Leading + disallowed in number"},
        {"[01]", "2 Leading 0 disallowed in number"},
        {"[-]", "2 No digits after initial minus"},
        {"[1.]", "2 No digits after decimal point"},
        {"[1e-]", "2 No digits after exponent"},
        {"[\"a\n\"]", "5 Unescaped control character '0xa'"},
        {R"(["a)", "5 Unescaped control character '0x0'"},
        {R"(["\n)", "11 Unexpected EOF while parsing string"},
        {R"(["\x"])", "8 Illegal escape sequence '0x78'"},
        {R"(["\u12g4"])", "6 Missing hex digit in quad"},
        {R"(["\ud83d"])", "6 Missing low character in surrogate pair"},
        {R"(["\ud83d\u0041"])", "6 Invalid low surrogate char"},
        {R"(["\ude00"])", "6 Invalid high character in surrogate pair"}};
    KRJSON json;
    for (const auto& [text, innermost] : cases) {
        ASSERT_FALSE(json.objectWithString(text)) << innermost;
        // One parser serves every case, so an error kept from the previous text would turn up at
        // the front here.
        EXPECT_EQ(errorsOf(json).front(), innermost);
    }

    KRError* outermost = nullptr;
    json.objectWithString(R"({"key":[?]})", &outermost);
    EXPECT_EQ(outermost->localizedDescription()->str(), "Object value expected for key: key");
}

TEST(Json, RefusesATextCutAnywhere) {
    // The last brace closes the outer object, so every shorter text is incomplete. Cuts also fall
    // inside a number, a literal and a surrogate pair.
    const std::string whole = R"({"a":[-1.5e+3,true,null,"x\\\ud83d\ude00"],"b":{}})";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(rewritten(whole.substr(0, length)), "refused") << length;
    }
}

TEST(Json, LimitsNestingButNotTheNumberOfContainers) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(rewritten(nested(512)), nested(512));
    EXPECT_EQ(rewritten(nested(513)), "refused");
    EXPECT_EQ(rewritten(nested(100'000)), "refused");

    // These are 1200 containers, far more than 512, yet the nesting is only two deep. The closing
    // bracket overwrites the last comma.
    std::string siblings = "[";
    for (int i = 0; i < 600; ++i) siblings += "[],{},";
    siblings.back() = ']';
    EXPECT_EQ(rewritten(siblings), siblings);
}

TEST(Json, RefusesToWriteWhatCouldNotBeReadBack) {
    KRJSON json;
    Dictionary root;
    // Each value replaces the one before under the same key. A plain Number is refused just like
    // an infinite or NaN KRNumber.
    for (Object* value :
         std::vector<Object*>{Number::create(1), KRNumber::create(INFINITY), KRNumber::create(std::nan(""))}) {
        root.set("n", value);
        EXPECT_FALSE(json.stringWithObject(&root));
        EXPECT_THAT(errorsOf(json),
                    testing::ElementsAre("1 JSON serialisation not supported",
                                         "1 Unsupported value for key %s in object", "4 Not valid type for JSON"));
    }

    // The largest finite magnitude must come back exactly, and the same KRJSON must work again
    // after three refusals.
    root.set("n", KRNumber::create(-DBL_MAX));
    const auto* read = dynamic_cast<Dictionary*>(json.objectWithString(json.stringWithObject(&root)->c_str()));
    EXPECT_EQ(read->get<KRNumber>("n")->doubleValue(), -DBL_MAX);
}

TEST(Json, IndentsWhenAsked) {
    KRJSON json;
    json.setHumanReadable(true);
    EXPECT_EQ(json.stringWithObject(json.objectWithString(R"({"a":[1],"b":[]})"))->str(),
              "{\n  \"a\" : [\n    1\n  ],\n  \"b\" : []\n}");
}

} // namespace
