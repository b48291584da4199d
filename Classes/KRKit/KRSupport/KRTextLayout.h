#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/BitmapFont.h"

// Where the characters of a text go in a bitmap font. All lengths are pixels of the font.

enum class KRTextAlignment { Left = 0, Center = 1, Right = 2 };

namespace korvane {

struct KRTextLayout {
    struct Letter {
        /// The character's place in the text; line feeds count.
        std::size_t index;
        const engine::BitmapFont::Glyph* glyph;
        engine::Point center;
    };

    /// None for a character that the font lacks.
    std::vector<Letter> letters;
    engine::Size size;
};

/// The font's kerning pair of the two characters; 0 when it has none.
int kerningAmountForFirst(const engine::BitmapFont& font, char32_t first, char32_t second);

/// A positive `lineKerning` draws the lines closer together, and leaves the size as it is.
KRTextLayout layOutText(const engine::BitmapFont& font, std::u32string_view text, KRTextAlignment alignment,
                        float lineKerning);

/// Puts in the line feeds that keep each line within `width`: in place of the spaces before a word, or before any
/// character. The first word, or character, of a line stays there however wide it is.
std::u32string wrapText(const engine::BitmapFont& font, std::u32string_view text, float width, bool breakAnywhere);

} // namespace korvane
