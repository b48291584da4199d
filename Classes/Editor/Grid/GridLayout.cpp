/*
 * Loads a level's layer texts into the grid and writes them back. On the way in, FlatCodes splits
 * the texts into numbers, and each position in them becomes a cell index, shifted for older
 * levels. On the way out, each layer is read from the same cells up to the same last index, so
 * that one position means one cell in all six texts.
 */
#include "Editor/Grid/GridLayout.h"

#include "Editor/Grid/EditGrid.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Util/TextUtil.h"

namespace GridLayout {
namespace {

constexpr int kOldLongRowCells = 10;
constexpr int kOldPairCells = 19;

// Two old lines hold 10 + 9 = 19 codes. Position 9 stays at index 9, but position 10, the first of
// the second line, becomes 11, because index 10 is the cell added to the first line.
int indexFromOldLayout(int position) {
    const int column = position % kOldPairCells;
    return position / kOldPairCells * rules::kPairCells + column + (column >= kOldLongRowCells ? 1 : 0);
}

/// The codes of all layers, by position in the texts. What is missing reads as 0.
class FlatCodes {
public:
    explicit FlatCodes(const LevelCfg& level) {
        for (const LayoutLayerKeys& keys : kLayoutLayers) {
            // The layer's number is its place in the array, so the numbers must run from 0 without
            // gaps. A layer that the level lacks stays empty.
            if (const auto* flat = level.getFlat(keys.layer)) layers_[toInt(keys.layer)] = splitInts(flat->str());
        }
    }

    int size() const { return static_cast<int>(layers_[toInt(LayoutLayer::Bubbles)].size()); }

    template <class Code>
    Code get(LayoutLayer layer, int position) const {
        const std::vector<int>& codes = layers_[toInt(layer)];
        return static_cast<Code>(position < std::ssize(codes) ? codes[position] : 0);
    }

private:
    std::array<std::vector<int>, kLayoutLayers.size()> layers_;
};

void decorate(BubbleMenuSprite& cell, const FlatCodes& codes, int position) {
    if (cell.getBubbleColor() == BubbleColor::DoubleColor) {
        cell.addDoubleLeftSprite(codes.get<BubbleColor>(LayoutLayer::DoubleLeft, position));
        cell.addDoubleRightSprite(codes.get<BubbleColor>(LayoutLayer::DoubleRight, position));
    }
    cell.addCover(codes.get<BubbleProps>(LayoutLayer::Props, position));
    cell.changeLockSprite(codes.get<int>(LayoutLayer::Locks, position));
    cell.addOpenCloseSprite(codes.get<BubbleOpenCloseStatus>(LayoutLayer::OpenClose, position));
}

int codeOf(const BubbleMenuSprite& cell, LayoutLayer layer) {
    switch (layer) {
        case LayoutLayer::Bubbles:
            // A hidden cell may still have a kind, which must not bring it back on the next load.
            return cell.isShown() ? toInt(cell.getBubbleColor()) : 0;
        case LayoutLayer::Props:
            return toInt(cell.getProps());
        case LayoutLayer::Locks:
            return cell.getBubbleLockProps();
        case LayoutLayer::OpenClose:
            return toInt(cell.getStatus());
        case LayoutLayer::DoubleLeft:
            return toInt(cell.getDoubleLeftColor());
        case LayoutLayer::DoubleRight:
            return toInt(cell.getDoubleRightColor());
    }
    return 0;
}

std::string editString(const EditGrid& grid, LayoutLayer layer) {
    const EditGrid::Cells& cells = grid.getBubbleDic();
    int last = grid.getIndexOfLastBubble();
    // A text of one item stands for no layout, which would lose a lone bubble in the corner.
    if (last == 0 && !cells.empty() && cells.at(0)->isShown()) last = 1;

    std::vector<int> codes;
    // The map is in order of index and has no gaps after completeLines, so the place of a code in
    // the text is its index.
    for (const auto& [index, cell] : cells) {
        if (index <= last) codes.push_back(codeOf(*cell, layer));
    }
    return joinInts(codes);
}

} // namespace

void initBubbleSprites(EditGrid& grid, LevelCfg& level) {
    // Settled before dealNewBubblesToBubbles works on the level, while the codes are read only
    // after that call.
    const bool isOldLayout = !level.getIsNewLevel() && !level.getNewBubblesDic();
    const auto indexOf = [=](int position) { return isOldLayout ? indexFromOldLayout(position) : position; };
    const auto lineOf = [=](int position) { return rules::getLineNumberWithIndex(indexOf(position)); };

    level.dealNewBubblesToBubbles();
    const FlatCodes codes(level);
    const int lastLine = codes.size() > 0 ? lineOf(codes.size() - 1) : 0;
    // Runs past the end of the text to the end of its last line, where missing codes read as 0.
    // Without any codes lastLine is 0 and no cell is added. The indices that an older level skips
    // are filled by completeLines.
    for (int position = 0; lineOf(position) <= lastLine; ++position) {
        const auto kind = codes.get<BubbleColor>(LayoutLayer::Bubbles, position);
        decorate(grid.addCell(indexOf(position), kind), codes, position);
    }
    grid.completeLines();
}

std::string editBubbleString(const EditGrid& grid) {
    return editString(grid, LayoutLayer::Bubbles);
}

std::string editPropsString(const EditGrid& grid) {
    return editString(grid, LayoutLayer::Props);
}

std::string editLockString(const EditGrid& grid) {
    return editString(grid, LayoutLayer::Locks);
}

std::string editOpenCloseString(const EditGrid& grid) {
    return editString(grid, LayoutLayer::OpenClose);
}

std::string editDoubleLeftString(const EditGrid& grid) {
    return editString(grid, LayoutLayer::DoubleLeft);
}

std::string editDoubleRightString(const EditGrid& grid) {
    return editString(grid, LayoutLayer::DoubleRight);
}

} // namespace GridLayout
