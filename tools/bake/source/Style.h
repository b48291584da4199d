#pragma once

#include <string>

#include "tools/bake/source/Palette.h"

namespace bake {

/// How letters look. Lengths are in pixels; colours are "#rrggbb", or empty for none.
struct Style {
    double size = 40;
    /// How far the letters grow on every side.
    double weight = 0;
    double spacing = 0;
    /// From one baseline to the next, in sizes.
    double leading = 1.2;
    std::string fill = "#ffffff";
    std::string fill2;
    std::string outline;
    double outlineWidth = 0;
    std::string rim;
    double rimWidth = 0;
    std::string shadow;
    double shadowDx = 0;
    double shadowDy = 0;
    double shadowBlur = 0;
    double shadowOpacity = 1;

    /// Whether a key of styles.txt has this name.
    static bool isKey(std::string_view name);

    /// With the keys among `params` changed. A new size takes the other lengths with it.
    Style with(const Params& params, const Palette& palette) const;
    Style scaled(double factor) const;

    /// How far the outlines reach beyond the thickened letters.
    double border() const { return (outline.empty() ? 0 : outlineWidth) + (rim.empty() ? 0 : rimWidth); }

    std::string describe() const;
};

} // namespace bake
