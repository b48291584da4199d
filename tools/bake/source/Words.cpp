/*
 * Splits source text into lines, words, parameters and numbers. readLines trims and joins the raw
 * lines, splitWords cuts such a line into words, and parseParams turns key=value words into
 * parameters. parseNumber and formatNumber convert in the two directions, while toNumber and
 * numberOr turn a failed parse into an Error.
 */
#include "tools/bake/source/Words.h"

#include <charconv>
#include <cmath>

#include <glib.h>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

} // namespace

std::vector<SourceLine> readLines(const std::string& path) {
    std::vector<SourceLine> lines;
    bool continued = false;
    int number = 0;
    for (const std::string& raw : split(readFile(path), '\n')) {
        // The number counts blank and comment lines too, and a joined line keeps the place of its
        // first part.
        const std::string place = path + ":" + std::to_string(++number);
        if (!g_utf8_validate(raw.data(), static_cast<gssize>(raw.size()), nullptr)) throw Error(place + ": not UTF-8");
        const std::string_view text = trimmed(raw);
        // Skipping leaves continued as it is, so a comment between two parts does not break the
        // joining.
        if (text.empty() || text.starts_with('#')) continue;
        if (continued) {
            // The last character is the backslash; a space in its place keeps the words apart.
            lines.back().text.back() = ' ';
            lines.back().text += text;
        } else {
            lines.push_back({place, std::string(text), raw.front() != text.front()});
        }
        continued = text.ends_with('\\');
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // start may equal the size, so "a," gives a and an empty piece, and an empty text gives one
    // empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::pair<std::string, std::string> splitFirstWord(std::string_view text) {
    const auto end = std::min(text.find_first_of(kSpaces), text.size());
    return {std::string(text.substr(0, end)), std::string(trimmed(text.substr(end)))};
}

std::vector<std::string> splitWords(std::string_view text) {
    // There is always a last word to append to. It is dropped if still empty at the end, so a bare
    // pair of quotes gives no word.
    std::vector<std::string> words(1);
    bool quoted = false;
    bool braced = false;
    for (const char c : text) {
        if (c == '{' || c == '}') braced = c == '{';
        // Quotes are removed and braces are kept: a="b c" {x + 1} gives the two words a=b c and {x
        // + 1}. A quote inside braces is ordinary text.
        if (c == '"' && !braced) {
            quoted = !quoted;
        } else if (quoted || braced || kSpaces.find(c) == std::string_view::npos) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (quoted || braced) throw Error(quoted ? "a quote is not closed" : "a brace is not closed");
    if (words.back().empty()) words.pop_back();
    return words;
}

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character: é is c3 a9, and a9 joins c3.
        const bool continues = (byte & 0xc0) == 0x80;
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

Params parseParams(std::span<const std::string> words) {
    Params params;
    for (const std::string& word : words) {
        const auto equals = word.find('=');
        if (equals == std::string::npos || equals == 0) throw Error("expected key=value, not '" + word + "'");
        // The first = parts key and value, so a value may hold more of them. A key given twice
        // keeps the last value.
        params[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return params;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so 12px is none. from_chars also reads inf and nan, which
    // isfinite keeps out.
    if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double toNumber(std::string_view text) {
    const auto value = parseNumber(text);
    if (!value) throw Error("'" + std::string(text) + "' is not a number");
    return *value;
}

std::string formatNumber(double value) {
    // The negated form also refuses NaN, for which every such comparison is false. The bound keeps
    // fixed notation short enough for digits.
    if (!(std::abs(value) < 1e15)) throw Error("the result is not a finite number");
    char digits[32];
    // Adding zero turns -0 into 0.
    const double rounded = std::round(value * 1e4) / 1e4 + 0.0;
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string textOr(const Params& params, std::string_view key, std::string_view fallback) {
    const auto found = params.find(key);
    return found == params.end() ? std::string(fallback) : found->second;
}

double numberOr(const Params& params, std::string_view key, double fallback) {
    const auto found = params.find(key);
    // Only a missing key takes the fallback; a value that is no number is an error.
    return found == params.end() ? fallback : at(found->first, [&] { return toNumber(found->second); });
}

std::string describe(const Params& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    }
    return text;
}

} // namespace bake
