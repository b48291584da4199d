/*
 * Turns taps into changes of one selected cell. A tap on the grid selects or strips; a tap on the
 * palette asks the grid for the selection and does nothing without one. The selection lives in the
 * grid alone, and a finished change drops it, except for locks. A change of kind is followed by
 * placeCell, because a drum sits off its cell's usual place.
 */
#include "Editor/Grid/CellEditor.h"

#include <algorithm>

#include "Editor/Cells/LockMenuSprite.h"
#include "Editor/Grid/EditGrid.h"
#include "KRKit/Util/KRRandomHelper.h"

namespace {

constexpr std::uint8_t kShown = 255;

/// Fog and the two kinds of ice exclude each other, a gift and the halves.
bool isWrapped(const BubbleMenuSprite& cell, BubbleProps butFor = BubbleProps::None) {
    using enum BubbleProps;
    return std::ranges::any_of(std::array{Fog, Ice, LayeredIce},
                               [&](BubbleProps cover) { return cover != butFor && cell.hasCover(cover); });
}

// A cover never blocks itself, so that a second tap can take it off: fog passes on a fogged cell,
// ice does not. A gift is stopped by all three.
bool isBlocked(const BubbleMenuSprite& cell, BubbleProps cover) {
    return cover == BubbleProps::Fly ? cell.hasCover(BubbleProps::Ice) : isWrapped(cell, cover);
}

/// Pink is handed out only when the other five have gone.
BubbleColor drawColor(std::vector<BubbleColor>& candidates) {
    if (candidates.empty()) return BubbleColor::Pink;
    const auto drawn = candidates.begin() + korvane::KRRandomHelper::randomInt(static_cast<int>(candidates.size()));
    const BubbleColor color = *drawn;
    candidates.erase(drawn);
    return color;
}

} // namespace

// A hidden cell can be selected and given a kind or halves, but covers, locks and the open or
// closed state need a shown one.
BubbleMenuSprite* CellEditor::shownSelection() const {
    BubbleMenuSprite* cell = grid_.getSelectedCell();
    return cell && cell->isShown() ? cell : nullptr;
}

void CellEditor::bubbleItemCallBack(BubbleMenuSprite& cell) {
    if (grid_.getSelectedCell() != &cell) return grid_.select(cell);
    strip(cell);
    grid_.clearSelection();
}

// One call takes off one thing: the lock, else the open or closed state, else Fly. Only a cell
// with none of these loses its bubble, along with a cover.
void CellEditor::strip(BubbleMenuSprite& cell) {
    using enum BubbleProps;
    if (cell.getBubbleLockProps() != 0) return cell.removeLockSprite();
    if (cell.getStatus() != BubbleOpenCloseStatus::None) return cell.removeOpenCloseSprite();
    if (cell.removeCover(Fly)) return;

    cell.changeSpriteWithColor(BubbleColor::None);
    for (const BubbleProps cover : {Fog, Ice, LayeredIce, Gift}) {
        if (cell.removeCover(cover)) break;
    }
    cell.noneSprite();
    grid_.placeCell(cell);
}

void CellEditor::bubbleMenuCallBack(BubbleColor kind) {
    BubbleMenuSprite* cell = grid_.getSelectedCell();
    if (!cell) return;
    cell->changeSpriteWithColor(kind);
    cell->doOpacity(kShown);
    grid_.placeCell(*cell);
    grid_.clearSelection();
}

void CellEditor::coverMenuCallBack(BubbleProps cover) {
    BubbleMenuSprite* cell = shownSelection();
    if (!cell || isBlocked(*cell, cover)) return;
    if (!cell->removeCover(cover)) cell->addCover(cover);
    grid_.clearSelection();
}

void CellEditor::openCloseMenuCallBack(BubbleOpenCloseStatus status) {
    BubbleMenuSprite* cell = shownSelection();
    if (!cell) return;
    cell->addOpenCloseSprite(status);
    grid_.clearSelection();
}

void CellEditor::lockMenuItemCallBack(LockMenuSprite& button) {
    BubbleMenuSprite* cell = shownSelection();
    if (!cell) return;
    // The first tap puts the piece on as the button has it; later taps turn the button first, and
    // the cell follows.
    if (cell->getBubbleLockProps() != 0) button.changeBubbleLock();
    cell->changeLockSprite(button.getBubbleLockProps());
}

void CellEditor::doubleColorMenuCallBack(Side side, BubbleColor color) {
    BubbleMenuSprite* cell = grid_.getSelectedCell();
    if (!cell || isWrapped(*cell)) return;
    if (const BubbleColor kind = cell->getBubbleColor(); kind != BubbleColor::DoubleColor) {
        // A red cell given a blue left half keeps red on the right; a cell without a plain colour
        // gets blue on both sides, so that neither half is left unset.
        const BubbleColor otherHalf = isPlainColor(kind) ? kind : color;
        cell->addDoubleLeftSprite(otherHalf);
        cell->addDoubleRightSprite(otherHalf);
    }
    side == Side::Left ? cell->addDoubleLeftSprite(color) : cell->addDoubleRightSprite(color);
    bubbleMenuCallBack(BubbleColor::DoubleColor);
}

void CellEditor::noneMenuCallBack() {
    if (BubbleMenuSprite* cell = grid_.getSelectedCell()) cell->noneSprite();
    grid_.clearSelection();
}

void CellEditor::changeColorCallBack() {
    using enum BubbleColor;
    std::vector<BubbleColor> candidates{Red, Yellow, Blue, Purple, Green};
    std::map<BubbleColor, BubbleColor> changes;
    std::map<int, BubbleColor> bubbleColorDic = grid_.getBubbleColorDic();
    // Works on a copy: when red turns to blue, the former reds are not met again as blues.
    for (auto& [index, kind] : bubbleColorDic) {
        if (!isPlainColor(kind)) continue;
        if (!changes.contains(kind)) changes[kind] = drawColor(candidates);
        kind = changes[kind];
    }
    grid_.setBubbleColorDic(bubbleColorDic);
}
