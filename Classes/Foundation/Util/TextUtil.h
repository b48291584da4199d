#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Replaces in place, searching from the start again each time: `to` must not contain `from`.
std::string& replace_all(std::string& text, std::string_view from, std::string_view to);

/// Every piece between delimiters, with `emptyValue` in place of an empty one. None for an empty text or delimiter.
std::vector<std::string> split(std::string_view text, std::string_view delimiter, std::string_view emptyValue = "");

/// Like split, but a piece ends at any one character of `delimiters`.
std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters, bool skipEmpty,
                                  std::string_view emptyValue = "");

/// The leading integer of each piece of a text such as "1,0,3"; 0 for a piece that has none.
std::vector<int> splitInts(std::string_view text);
/// The reverse of splitInts.
std::string joinInts(const std::vector<int>& values);

/// Escapes only spaces and bytes outside ASCII.
std::string UrlEncode(std::string_view text);
/// Escapes of letters, digits and the punctuation of an address stay as they are.
std::string UrlDecode(std::string_view text);
