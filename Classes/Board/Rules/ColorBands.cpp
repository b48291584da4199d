/*
 * Gives each colour a run of draw numbers and takes numbers away from a colour once it has been
 * drawn. The bands lie end to end in the order of the colours, so resizing one moves those after
 * it. Widths are end minus begin: a fresh band has 999, though it holds 1000 numbers.
 */
#include "Board/Rules/ColorBands.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kLoss = 600;

int lossOf(const ColorBands& bands, BubbleColor drawn) {
    const auto band = std::ranges::find(bands, drawn, &BubbleData::getKeyColor);
    if (band == bands.end()) return kLoss;
    const int width = band->getEndNumber() - band->getBeginNumber();
    // Up to a width of 1000 the loss is 600, or the whole width if that is less. Wider bands lose
    // three fifths: 1299 loses 779.
    return std::min(width, width <= kBandWidth ? kLoss : width * kLoss / kBandWidth);
}

} // namespace

ColorBands makeBands(const std::vector<BubbleColor>& colors) {
    ColorBands bands;
    for (const BubbleColor color : colors) {
        const int taken = kBandWidth * static_cast<int>(bands.size());
        bands.emplace_back(color, taken + 1, taken + kBandWidth);
    }
    return bands;
}

// Order does not matter. Equal sizes rule out a band left over from a colour that is gone,
// provided the colours are distinct.
bool bandsFit(const ColorBands& bands, const std::vector<BubbleColor>& colors) {
    return bands.size() == colors.size() && std::ranges::all_of(colors, [&](BubbleColor color) {
               return std::ranges::find(bands, color, &BubbleData::getKeyColor) != bands.end();
           });
}

void shrinkBand(ColorBands& bands, BubbleColor drawn) {
    const auto count = static_cast<int>(bands.size());
    if (count < 2) return;
    const int loss = lossOf(bands, drawn);
    const int total = kBandWidth * count;
    const int share = loss / (count - 1);

    int start = 1;
    for (BubbleData& band : bands) {
        int width = band.getEndNumber() - band.getBeginNumber();
        bool isKept = start <= total;
        // The last band takes what is left of the total, and with it the rounding of the shares.
        // Three fresh bands with the first drawn become 1-400, 401-1700 and 1701-3000.
        if (&band == &bands.back()) {
            width = total - start;
        } else if (band.getKeyColor() == drawn) {
            // A band that loses its whole width is set to 0-0, outside the numbering from 1, and
            // the next band starts in its place.
            width -= loss;
            isKept = width > 0;
        } else {
            width += share;
        }
        band.setBeginNumber(isKept ? start : 0);
        band.setEndNumber(isKept ? start + width : 0);
        if (isKept) start = band.getEndNumber() + 1;
    }
}

} // namespace rules
