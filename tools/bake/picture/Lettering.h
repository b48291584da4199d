#pragma once

#include <string>

#include "tools/bake/picture/Typesetter.h"

namespace bake {

/// SVG elements, and the size of the box that they are drawn for.
struct Figure {
    std::string svg;
    double width = 0;
    double height = 0;
};

/// The letters moved by `offset`, with their shadow, outlines and fill. All ids start with `idPrefix`.
std::string paintLetters(const Outlines& outlines, const Style& style, engine::Point offset,
                         const std::string& idPrefix);

/// `ink` with the room that outlines and shadow take.
engine::Rect paintedBounds(const engine::Rect& ink, const Style& style);

/// The text fitted into the box of `params`. An Error when it would have to shrink too far.
Figure drawCaption(const std::string& text, const Style& style, const Params& params, const std::string& idPrefix);

/// One character of a glyph set.
Figure drawGlyph(const std::string& text, const Style& style, const Params& params, const std::string& idPrefix);

} // namespace bake
