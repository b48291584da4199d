#pragma once

#include <array>
#include <string_view>

#include "KRKit/Json/KRJsonBase.h"

namespace korvane {

/// Reads JSON. It is strict about values, and lenient in one thing: the commas between them may be missing.
class KRJsonParser : public KRJsonBase, public KRJsonParserInterface {
public:
    engine::Object* objectWithString(const char* text) override;

private:
    using Value = engine::RefPtr<engine::Object>;

    /// The bytes at which a run of string bytes stops: the quote, the backslash and the control bytes 1 to 31.
    static constexpr std::array<bool, 256> m_ctrl = [] {
        std::array<bool, 256> stops{};
        for (unsigned byte = 1; byte < 0x20; ++byte) stops[byte] = true;
        stops['"'] = stops['\\'] = true;
        return stops;
    }();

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
