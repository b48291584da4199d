#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/bake/source/Style.h"
#include "tools/bake/source/TextTable.h"

namespace bake {

/// The height of capitals and digits, in sizes.
inline constexpr double kCapHeight = 0.78;
/// How high a line of small letters and capitals seems, in sizes.
inline constexpr double kOpticalHeight = 0.7;

/// Shaped text as polygons, y down, with the first baseline at 0.
struct Outlines {
    /// Letters of one typeface.
    struct Run {
        /// How far they are to grow on every side: heavy and dense faces take only a share of the style's weight.
        double weight = 0;
        std::vector<std::vector<engine::Point>> contours;
    };

    std::vector<Run> runs;
    int lineCount = 0;
    /// From one baseline to the next.
    double pitch = 0;
    /// How far the pen moves in the longest line.
    double advance = 0;

    /// Around the thickened letters.
    engine::Rect findInk() const;
    /// Sets the letters along an arch that is `rise` high and `span` wide. The middle stays where it is.
    void bend(double rise, double span);
};

struct Paragraph {
    std::string text;
    const Language* language = &kLanguages[0];
    /// 0 breaks lines only where the text does.
    double wrapWidth = 0;
    /// Where shorter lines stand: 0 at the left, 0.5 in the middle, 1 at the right.
    double alignment = 0.5;
};

/// Shapes a text in the baker's own three fonts, whatever else is installed. A missing glyph is an Error.
Outlines typeset(const Paragraph& paragraph, const Style& style);

/// Changes when one of the fonts does.
std::string describeFonts();

} // namespace bake
