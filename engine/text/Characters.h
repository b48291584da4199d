#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text; invalid bytes become U+FFFD.
std::u32string toCharacters(std::string_view utf8);
std::string toUtf8(char32_t character);
/// By Unicode's rules.
bool isWhiteSpace(char32_t character);

} // namespace engine
