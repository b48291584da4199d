/*
 * Turns Arabic text into joined glyph codes ordered left to right, and single letter forms back
 * into plain letters. Text is split at newlines and wrapped at spaces in reading order; only then
 * does FriBidi shape and reorder each line.
 */
#include "tools/bake/source/Arabic.h"

#include <vector>

#include <fribidi.h>
#include <glib.h>

#include "tools/bake/Error.h"
#include "tools/bake/source/Words.h"

namespace bake {
namespace {

constexpr gunichar kFirstLetterForm = 0xfe80;
constexpr gunichar kLastLetterForm = 0xfefc;
constexpr const char* kJoiner = "\u200d";

/// The forms of a letter follow each other in this order.
enum class Form { Isolated, Final, Initial, Medial };

std::string toUtf8(gunichar code) {
    char bytes[6];
    return {bytes, static_cast<std::size_t>(g_unichar_to_utf8(code, bytes))};
}

std::string plainLettersOf(gunichar form) {
    gchar* normalized = g_utf8_normalize(toUtf8(form).c_str(), -1, G_NORMALIZE_NFKC);
    std::string letters = normalized;
    g_free(normalized);
    return letters;
}

std::string toVisualLine(const std::string& line) {
    std::vector<FriBidiChar> logical;
    for (const std::string& character : splitCharacters(line)) {
        const gunichar code = g_utf8_get_char(character.c_str());
        if (!g_unichar_ismark(code)) logical.push_back(code);
    }
    if (logical.empty()) return "";
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                         nullptr, nullptr, nullptr)) {
        throw Error("cannot shape '" + line + "'");
    }
    std::string shaped;
    for (const FriBidiChar code : visual) {
        // Where lam and alef merge into one glyph, FriBidi leaves a zero-width filler that must
        // not reach the label.
        if (!g_unichar_iszerowidth(code)) shaped += toUtf8(code);
    }
    return shaped;
}

} // namespace

std::string toVisualArabic(const std::string& text, int columns) {
    std::string visual;
    for (const std::string& paragraph : split(text, '\n')) {
        std::string line;
        for (const std::string& word : split(paragraph, ' ')) {
            // Wrapping has to precede reordering, or the end of a sentence would land on the first
            // line. With 10 columns, 6 letters, a space and a word of 4 make 11, so the word moves
            // down. A word too long by itself stays whole.
            if (!line.empty() && g_utf8_strlen(line.c_str(), -1) + 1 + g_utf8_strlen(word.c_str(), -1) > columns) {
                visual += toVisualLine(line) + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        visual += toVisualLine(line) + "\n";
    }
    visual.pop_back();
    return visual;
}

LoneLetter loneLetterOf(const std::string& character) {
    const gunichar code = g_utf8_get_char(character.c_str());
    if (code < kFirstLetterForm || code > kLastLetterForm) return {character};
    const std::string letters = plainLettersOf(code);
    // Forms of one letter are neighbours that normalize to the same letters, so the distance to
    // the first tells the form. From U+FE91 the walk stops at U+FE8F, and 2 means Initial: the
    // letter, then a joiner.
    gunichar isolated = code;
    while (plainLettersOf(isolated - 1) == letters) --isolated;
    const auto form = static_cast<Form>(code - isolated);
    const bool joinsLeft = form == Form::Initial || form == Form::Medial;
    const bool joinsRight = form == Form::Final || form == Form::Medial;
    return {(joinsRight ? kJoiner : "") + letters + (joinsLeft ? kJoiner : ""), joinsLeft, joinsRight};
}

} // namespace bake
