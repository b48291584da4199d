#pragma once

#include <string_view>

#include "KRKit/Json/KRJsonBase.h"

namespace korvane {

/// Reads JSON. It is strict about values, and lenient in one thing: the commas between them may be missing.
class KRJsonParser : public KRJsonBase, public KRJsonParserInterface {
public:
    engine::Object* objectWithString(const char* text) override;

private:
    using Value = engine::RefPtr<engine::Object>;

    bool scanObject(Value& value);
    bool scanIsAtEnd();
    bool scanWord(std::string_view word);
    bool scanNumber(Value& value);
    bool scanRestOfDictionary(Value& value);
    bool scanMember(engine::Dictionary& dictionary);
    bool scanRestOfArray(Value& value);
    /// Takes the comma, if there is one; false when the container closes right after it.
    bool scanSeparator(char closing);
    bool scanRestOfString(std::string& text);
    bool scanEscape(std::string& text);
    bool scanUnicodeChar(char32_t& codePoint);
    bool scanHexQuad(char32_t& unit);

    void skipWhitespace();
    /// Whether there were any.
    bool skipDigits();
    /// Takes the character if it comes next.
    bool accept(char expected);

    /// Never moves past the zero that ends the text.
    const char* next_ = nullptr;
};

} // namespace korvane
