/*
 * Converts bytes to Base64 text and back by packing three bytes into a 24-bit group that is read
 * as four six-bit digits. One alphabet serves both directions; its inverse table is built at
 * compile time and marks every other character as foreign. Decoding collects digits in an
 * accumulator and flushes it after each fourth one. The optional result of decodeBase64 tells
 * failure from empty input, a difference that decode gives up.
 */
#include "KRKit/Archive/KRBase64Encode.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace korvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kForeign = 0xFF;

constexpr auto kDigitValues = [] {
    std::array<unsigned char, 256> values{};
    values.fill(kForeign);
    for (std::size_t value = 0; value < kAlphabet.size(); ++value)
        values[kAlphabet[value]] = static_cast<unsigned char>(value);
    return values;
}();

/// Appends the whole bytes that a group of digits holds: one fewer than there are digits.
void appendGroup(std::string& bytes, unsigned group, int digits) {
    // Moves a short group up to where a full one would stand: 2 digits are shifted by 12, which
    // puts their one whole byte at bits 16 to 23.
    group <<= 6 * (4 - digits);
    // The cast keeps only the low eight bits, so digits of earlier groups still standing above bit
    // 23 do no harm and the caller need not clear its accumulator.
    for (int i = 0; i < digits - 1; ++i) bytes += static_cast<char>(group >> (16 - 8 * i));
}

} // namespace

std::string KRBase64Encode::encode(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() / 3 * 4 + 4);
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::string_view taken = bytes.substr(first, 3);
        unsigned group = 0;
        for (std::size_t i = 0; i < taken.size(); ++i) group |= static_cast<unsigned char>(taken[i]) << (16 - 8 * i);
        // n bytes fill n + 1 digits and the rest is padding: "A" gives the group 0x410000, whose
        // first two digits are both 16, hence "QQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= taken.size() ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

std::string KRBase64Encode::decode(std::string_view text) {
    if (auto bytes = decodeBase64(text)) return std::move(*bytes);
    engine::log("Base64Utils: error decoding");
    return {};
}

std::optional<std::string> KRBase64Encode::decodeBase64(std::string_view text) {
    const std::size_t padding = text.find('=');
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);

    unsigned group = 0;
    int digits = 0;
    for (const unsigned char character : text.substr(0, padding)) {
        if (kDigitValues[character] == kForeign) continue;
        group = group << 6 | kDigitValues[character];
        if (++digits == 4) {
            appendGroup(bytes, group, 4);
            digits = 0;
        }
    }
    if (padding == std::string_view::npos) return bytes;
    if (digits == 1) {
        engine::log("base64Decode: encoding incomplete: at least 2 bits missing");
        return std::nullopt;
    }
    // Zero digits, as when the "=" comes right after a full group, append nothing; "QQ==" arrives
    // here with 2 and gives one byte.
    appendGroup(bytes, group, digits);
    return bytes;
}

} // namespace korvane
