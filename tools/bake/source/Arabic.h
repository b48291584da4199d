#pragma once

#include <string>

// A bitmap label sets one glyph after another from left to right, so Arabic has to reach it already shaped.

namespace bake {

/// The text in joined letter forms, broken at spaces into lines of at most `columns` letters, each in visual order.
/// Vowel marks are dropped.
std::string toVisualArabic(const std::string& text, int columns);

/// How to draw one character on its own.
struct LoneLetter {
    /// Shapes into the character's form, whether or not the font knows that form by its code.
    std::string text;
    bool joinsLeft = false;
    bool joinsRight = false;
};

LoneLetter loneLetterOf(const std::string& character);

} // namespace bake
