/*
 * Helpers for replacing, cutting and joining texts and for the percent escapes of addresses. The
 * cutting itself is done by KRStringUtil; tokenize and splitInts prepare or convert what split
 * returns. UrlDecode consults two local helpers, one that recognises an escape and one that
 * decides whether it is kept.
 */
#include "Foundation/Util/TextUtil.h"

#include <charconv>
#include <optional>

#include "Foundation/Util/StringUtil.h"
#include "KRKit/Util/KRStringUtil.h"
#include "engine/core/Log.h"

namespace {

/// The byte that the text starts with, if it is written as "%" and two hexadecimal digits.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Parsing stops at the first character that is not a hexadecimal digit, so the end is reached
    // only if both are digits: "%4G" is refused.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

bool staysEscaped(char c) {
    const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return isLetterOrDigit || std::string_view("!$&'()*+,-./:;=?_@").find(c) != std::string_view::npos;
}

} // namespace

std::string& replace_all(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Starting over also catches matches that a replacement has just formed: "///" with "//"
    // replaced by "/" ends as "/".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter, std::string_view emptyValue) {
    return korvane::KRStringUtil::split(text, delimiter, emptyValue);
}

std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters, bool skipEmpty,
                                  std::string_view emptyValue) {
    if (delimiters.empty()) return {};
    std::string unified(text);
    for (char& c : unified) {
        // Mapping every delimiter to the first one lets a single split do the work: "a;b,c" with
        // ",;" becomes "a,b,c".
        if (delimiters.find(c) != std::string_view::npos) c = delimiters.front();
    }
    // Empty pieces must stay empty when they are to be skipped, or the erase below would not find
    // them.
    std::vector<std::string> pieces = split(unified, delimiters.substr(0, 1), skipEmpty ? "" : emptyValue);
    if (skipEmpty) std::erase(pieces, "");
    return pieces;
}

std::vector<int> splitInts(std::string_view text) {
    std::vector<int> values;
    for (const std::string& piece : split(text, ",")) values.push_back(StringUtil::transCharToInt(piece));
    return values;
}

std::string joinInts(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // The byte must be unsigned: as a negative char it would fail the comparison with 0x80. "%"
    // passes unchanged, so existing escapes are not escaped twice.
    for (const unsigned char byte : text) {
        if (byte == ' ' || byte >= 0x80) {
            encoded += engine::format("%%%02X", byte);
        } else {
            encoded += static_cast<char>(byte);
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // "%20" becomes a space, but "%41" stays: its "%" is copied below and its digits follow as
        // ordinary characters.
        if (const auto byte = leadingEscape(text); byte && !staysEscaped(*byte)) {
            decoded += *byte;
            text.remove_prefix(3);
        } else {
            decoded += text.front() == '+' ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}
