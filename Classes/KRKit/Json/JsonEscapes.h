#pragma once

#include <string_view>

namespace korvane {

/// The bytes that JSON writes as a backslash and one character, and at the same places those characters.
inline constexpr std::string_view kJsonEscapedBytes = "\"\\\b\f\n\r\t";
inline constexpr std::string_view kJsonEscapeLetters = "\"\\bfnrt";

/// Whether a byte cannot stand as it is between quotes.
constexpr bool needsJsonEscape(char byte) {
    return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < 0x20;
}

} // namespace korvane
