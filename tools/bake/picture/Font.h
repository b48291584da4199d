#pragma once

#include <set>
#include <string>

#include "engine/files/BitmapFont.h"
#include "tools/bake/picture/Bitmap.h"
#include "tools/bake/source/Content.h"

namespace bake {

struct DrawnFont {
    engine::BitmapFont font;
    Bitmap atlas;
};

/// What the bitmap font of a `font` block must hold.
std::set<std::string> charactersOf(const Content& content, const Block& font);

DrawnFont drawFont(const Content& content, const Block& font, double scale);

/// The texts that the font shows, set glyph by glyph as a label would, without wrapping.
Bitmap drawSpecimen(const Content& content, const Block& font);

} // namespace bake
