#pragma once

#include <vector>

#include "Foundation/GameCodes.h"

namespace rules {

/// The draw numbers, both ends included, that stand for one colour.
class BubbleData {
public:
    explicit BubbleData(BubbleColor keyColor, int beginNumber = -1, int endNumber = -1)
        : keyColor_(keyColor), beginNumber_(beginNumber), endNumber_(endNumber) {}

    BubbleColor getKeyColor() const { return keyColor_; }
    void setKeyColor(BubbleColor keyColor) { keyColor_ = keyColor; }
    int getBeginNumber() const { return beginNumber_; }
    void setBeginNumber(int number) { beginNumber_ = number; }
    int getEndNumber() const { return endNumber_; }
    void setEndNumber(int number) { endNumber_ = number; }

    bool checkeWhetherIsInArea(int number) const { return beginNumber_ <= number && number <= endNumber_; }
    bool operator==(const BubbleData&) const = default;

private:
    BubbleColor keyColor_;
    int beginNumber_;
    int endNumber_;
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
