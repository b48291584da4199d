#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {

/// A font description (".fnt"): where each character lies in one atlas picture, and how the pen moves. The file has
/// lines of a word and key=value pairs, of which "common", "page", "char" and "kerning" are read. Lengths are pixels.
struct BitmapFont {
    struct Glyph {
        /// In the atlas, y down.
        Rect rect;
        /// From the pen at the top of the line to the top left corner of the rectangle, y down.
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;

        bool operator==(const Glyph&) const = default;
    };

    /// Nothing, and a log line with `name`, when the description is damaged.
    static std::optional<BitmapFont> parse(std::string_view text, std::string_view name);
    std::string serialize() const;

    /// Null when the font lacks the character.
    const Glyph* findGlyph(char32_t character) const;
    /// 0 for a pair that is not listed.
    int getKerning(char32_t first, char32_t second) const;

    int lineHeight = 0;
    /// In the file, relative to its folder. BitmapFontCache turns it into a name for the texture cache.
    std::string atlas;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kernings;
};

} // namespace engine
