#pragma once

#include <vector>

#include "Foundation/GameCodes.h"

namespace rules {

/// The draw numbers, both ends included, that stand for one colour.
struct BubbleData {
    BubbleColor keyColor = BubbleColor::None;
    int beginNumber = -1;
    int endNumber = -1;

    bool checkeWhetherIsInArea(int number) const { return beginNumber <= number && number <= endNumber; }
    bool operator==(const BubbleData&) const = default;
};

/// One band for each colour in play. A colour that is drawn gives some of its numbers to the others, which keeps the
/// shooter from repeating itself.
using ColorBands = std::vector<BubbleData>;

inline constexpr int kBandWidth = 1000;

/// Equal bands, numbered from 1.
ColorBands makeBands(const std::vector<BubbleColor>& colors);

/// Whether the bands are those of exactly these colours.
bool bandsFit(const ColorBands& bands, const std::vector<BubbleColor>& colors);

/// Shares out part of the band of a colour that has been drawn. Does nothing with fewer than two bands.
void shrinkBand(ColorBands& bands, BubbleColor drawn);

} // namespace rules
