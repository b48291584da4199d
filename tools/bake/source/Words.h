#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The grammar that all line-based sources share.

namespace bake {

/// Values by name. Numbers are held as their text.
using Params = std::map<std::string, std::string, std::less<>>;

struct SourceLine {
    /// "file:line"
    std::string place;
    std::string text;
    bool indented = false;
};

/// The lines of a file, trimmed, without comments and blank lines, and joined where one ends in a backslash.
std::vector<SourceLine> readLines(const std::string& path);

std::string_view trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

/// The first word, and the trimmed rest.
std::pair<std::string, std::string> splitFirstWord(std::string_view text);

/// Splits at spaces that are neither in double quotes, which are dropped, nor in braces.
std::vector<std::string> splitWords(std::string_view text);

/// Each character of a UTF-8 text.
std::vector<std::string> splitCharacters(std::string_view text);

/// Reads words of the form key=value.
Params parseParams(std::span<const std::string> words);

std::optional<double> parseNumber(std::string_view text);
/// Throws an Error for anything but a number.
double toNumber(std::string_view text);
/// To four decimals, without needless zeros.
std::string formatNumber(double value);

std::string textOr(const Params& params, std::string_view key, std::string_view fallback = "");
double numberOr(const Params& params, std::string_view key, double fallback = 0);

/// All keys and values as one text, to tell whether any has changed.
std::string describe(const Params& params);

} // namespace bake
