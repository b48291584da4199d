/*
 * Keeps the cells in a map by index and shows them in one menu inside a scroll layer, together
 * with each line's socket picture and labels. The row tools first add, remove or renumber cells
 * and then call completeLines, which fills gaps and brings places, line parts and scroll range
 * into step. A cell's tag repeats its map key, and its place is worked out from that tag, so both
 * must change together. Lines count from 1 and indices from 0. Tools that remove or move existing
 * cells clear the selection first, since its marker would not follow.
 */
#include "Editor/Grid/EditGrid.h"

#include <algorithm>
#include <numbers>

#include "Board/Rules/Cells.h"
#include "Dialogs/Common/Widgets.h"
#include "Editor/Cells/CellArt.h"
#include "Editor/Controls/EditButton.h"
#include "Editor/EditMetrics.h"
#include "MainMenu/Map/KRMenu.h"
#include "engine/render/ColorLayer.h"

using namespace engine;
using namespace korvane;
using editor::px;
using rules::getFirstIndexOfLine;
using rules::getLineNumberWithIndex;

namespace {

constexpr float kCellWidth = 58;
// About 50.2. With neighbouring lines shifted by half a cell, this puts touching cells 58 apart
// across lines as well as within one.
constexpr float kLineHeight = kCellWidth * std::numbers::sqrt3_v<float> / 2;
constexpr float kMiddleX = editor::kDeskSize.width / 2;
constexpr float kLabelInset = 33;
/// From the grid's upper and lower edge to the middle of the nearest line.
constexpr float kMargin = 46;
constexpr Size kMarkerSize{60, 60};

// The marker covers the other cells but lies under the selected one, so that its 60 pixels show as
// a thin rim around a cell of 58.
enum ZOrder { kSocketZ = -1, kCellZ, kMarkerZ, kSelectedZ };

/// Lines hang from the origin of the cells' menu.
float lineY(int line) {
    return -kMargin - kLineHeight * (line - 1);
}

int cellsInLine(int line) {
    return getFirstIndexOfLine(line + 1) - getFirstIndexOfLine(line);
}

/// Ignores the cells that have scrolled out of sight, behind the palette and the controls.
class CellMenu : public KRMenu {
public:
    explicit CellMenu(const KRScrollLayer* view) : view_(view) {}

    bool onTouchBegan(const Touch& touch) override {
        return view_->getViewRect().contains(touch.location) && KRMenu::onTouchBegan(touch);
    }

private:
    // Not a counted reference: the menu is put into this very view, and the two would keep each
    // other alive.
    const KRScrollLayer* view_;
};

} // namespace

EditGrid::EditGrid(Size size, Listener listener)
    : listener_(std::move(listener)), scrollLayer_(KRScrollLayer::create(size)) {
    setContentSize(size);
    scrollLayer_->setStyle(KRScrollLayerStyle::Vertical);
    scrollLayer_->setClipToBounds(true);
    addChild(scrollLayer_);
    cellMenu_ = ui::putMenu(scrollLayer_, make<CellMenu>(scrollLayer_.get()));
}

// The new cell has no place yet; completeLines or placeCell gives it one. The tag passed to
// addChild is the index that placeCell reads.
BubbleMenuSprite& EditGrid::addCell(int index, BubbleColor kind) {
    removeCell(index);
    auto* cell = BubbleMenuSprite::create(
        kind, [this](MenuItem* sender) { listener_.cellTapped(*static_cast<BubbleMenuSprite*>(sender)); });
    cell->setScale(kCellWidth / CellArt::kBubbleSize);
    cellMenu_->addChild(cell, kCellZ, index);
    bubbleDic_[index] = cell;
    return *cell;
}

void EditGrid::removeCell(int index) {
    if (const auto entry = bubbleDic_.extract(index)) entry.mapped()->removeFromParent();
}

// There must be a cell at the old index, while one at the new index is dropped. Callers that shift
// a range have to go in the direction that empties each target first, or cells still waiting to
// move would be lost.
void EditGrid::moveCell(int from, int to) {
    removeCell(to);
    const auto entry = bubbleDic_.extract(from);
    entry.mapped()->setTag(to);
    bubbleDic_[to] = entry.mapped();
}

// An empty grid has 0 lines, whose last index is -1, so nothing is filled. The listener is told
// last, when the grid is consistent again.
void EditGrid::completeLines() {
    for (int index = 0; index <= getLastIndexOfLineNumber(lineCount()); ++index) {
        if (!bubbleDic_.contains(index)) addLineLastBubble(index);
    }
    refreshBubblePosition();
    refreshLineParts();
    refreshScrollRange();
    listener_.linesChanged();
}

void EditGrid::addLineLastBubble(int index) {
    addCell(index, BubbleColor::None);
}

void EditGrid::refreshBubblePosition() {
    for (const auto& [index, cell] : bubbleDic_) placeCell(*cell);
}

void EditGrid::placeCell(BubbleMenuSprite& cell) const {
    const int line = getLineNumberWithIndex(cell.getTag());
    // In a line of 11 cells the first is 5 cells left of the middle, at 384 - 5 * 58 = 94; in a
    // line of 10 it is 4.5 cells left, at 123.
    const float fromMiddle = cell.getTag() - getFirstIndexOfLine(line) - (cellsInLine(line) - 1) / 2.0f;
    Point place{kMiddleX + fromMiddle * kCellWidth, lineY(line)};
    if (cell.getBubbleColor() == CellArt::kDrum) place = place + Point{kCellWidth / 2, -kLineHeight / 2};
    cell.setPosition(px(place));
}

std::map<int, BubbleColor> EditGrid::getBubbleColorDic() const {
    std::map<int, BubbleColor> kinds;
    for (const auto& [index, cell] : bubbleDic_) kinds[index] = cell->getBubbleColor();
    return kinds;
}

void EditGrid::setBubbleColorDic(const std::map<int, BubbleColor>& kinds) {
    for (const auto& [index, kind] : kinds) {
        const auto cell = bubbleDic_.find(index);
        if (cell == bubbleDic_.end() || cell->second->getBubbleColor() == kind) continue;
        cell->second->changeSpriteWithColor(kind);
        placeCell(*cell->second);
    }
}

int EditGrid::getLastIndex() const {
    return bubbleDic_.empty() ? 0 : bubbleDic_.rbegin()->first;
}

int EditGrid::getIndexOfLastBubble() const {
    const auto last =
        std::find_if(bubbleDic_.rbegin(), bubbleDic_.rend(), [](const auto& entry) { return entry.second->isShown(); });
    return last == bubbleDic_.rend() ? 0 : last->first;
}

int EditGrid::getLineIndexOfBottomBubble() const {
    return getLineNumberWithIndex(getLastIndex());
}

// The last index is 0 both for an empty grid and for a single cell, so emptiness is tested here to
// tell 0 lines from 1.
int EditGrid::lineCount() const {
    return bubbleDic_.empty() ? 0 : getLineIndexOfBottomBubble();
}

void EditGrid::select(BubbleMenuSprite& cell) {
    clearSelection();
    selected_ = &cell;
    cell.setZOrder(kSelectedZ);
    // Not a child of the cell, where it would be hidden with it.
    selectionMarker_ = ColorLayer::create({255, 255, 255, 255}, px(kMarkerSize));
    ui::put(cellMenu_, selectionMarker_.get(), cell.getPosition() - px(kMarkerSize).center(), kMarkerZ);
}

void EditGrid::clearSelection() {
    if (!selected_) return;
    selected_->setZOrder(kCellZ);
    selected_.reset();
    selectionMarker_->removeFromParent();
    selectionMarker_.reset();
}

void EditGrid::addRow(int afterLine) {
    const int line = afterLine + 1;
    for (int index = getBeginIndexOfWithLineNumber(afterLine); index <= getLastIndexOfLineNumber(line); ++index) {
        addCell(index, BubbleColor::Blue);
    }
}

void EditGrid::lessRow(int line) {
    for (int index = getFirstIndexOfLine(line); index <= getLastIndexOfLineNumber(line); ++index) removeCell(index);
}

void EditGrid::addRowCallBack() {
    addRow(lineCount());
    completeLines();
    // Offset 0 is the bottom, where the new line is. It is set after completeLines, which restores
    // the old view.
    scrollLayer_->setContentOffset({0, 0}, false);
}

void EditGrid::lessRowCallBack() {
    clearSelection();
    lessRow(getLineIndexOfBottomBubble());
    completeLines();
}

void EditGrid::lessTwoLinesAction(int line) {
    clearSelection();
    // Read before the rows go, because removing them can lower it. The cells below then move up in
    // ascending order, each into an index already vacated.
    const int last = getLastIndex();
    lessRow(line);
    lessRow(line + 1);
    for (int index = getFirstIndexOfLine(line + 2); index <= last; ++index) moveCell(index, index - rules::kPairCells);
    completeLines();
}

void EditGrid::addTwoLinesAction(int line) {
    clearSelection();
    const int shift = addOneLine_ ? rules::kLongRowCells : rules::kPairCells;
    // Runs downwards so that no cell lands on one that has yet to move. It starts at the last
    // shown cell: hidden ones after it are not carried along, which would only lengthen the grid.
    for (int index = getIndexOfLastBubble(); index >= getFirstIndexOfLine(line); --index) {
        moveCell(index, index + shift);
    }
    addRow(line - 1);
    if (!addOneLine_) addRow(line);
    completeLines();
}

void EditGrid::addLessShowAction() {
    showAddLess_ = !showAddLess_;
    refreshLineParts();
}

void EditGrid::initAddLessLabels(int line) {
    const auto addLabel = [&](const char* text, float x, void (EditGrid::*action)(int)) {
        // Copies the line and the action, because the callback outlives this call.
        auto* label = EditButton::create(EditButton::Look::Line, [=, this] { (this->*action)(line); });
        label->setText(text);
        label->setTag(line);
        return ui::put(cellMenu_, label, px(Point{x, lineY(line)}));
    };
    const std::string sockets = "Editor/sockets_" + std::to_string(cellsInLine(line)) + ".png";
    lineSockets_.emplace_back(ui::put(cellMenu_, sockets, px(Point{kMiddleX, lineY(line)}), kSocketZ));
    lessLineLabelArray_.emplace_back(addLabel("--", kLabelInset, &EditGrid::lessTwoLinesAction));
    addLineLabelArray_.emplace_back(addLabel("++", 2 * kMiddleX - kLabelInset, &EditGrid::addTwoLinesAction));
}

// The three lists have one entry per line and grow or shrink only at the end, so that each label
// keeps acting on the line it stands beside.
void EditGrid::refreshLineParts() {
    for (; std::ssize(lineSockets_) > lineCount(); lineSockets_.pop_back()) {
        cellMenu_->removeChild(lineSockets_.back());
        removeLessAddLabel(lessLineLabelArray_.back());
        lessLineLabelArray_.pop_back();
        removeLessAddLabel(addLineLabelArray_.back());
        addLineLabelArray_.pop_back();
    }
    while (std::ssize(lineSockets_) < lineCount()) initAddLessLabels(static_cast<int>(lineSockets_.size()) + 1);
    for (const Vector<MenuItem>* labels : {&lessLineLabelArray_, &addLineLabelArray_}) {
        for (const RefPtr<MenuItem>& label : *labels) label->setVisible(showAddLess_);
    }
}

void EditGrid::removeLessAddLabel(MenuItem* label) {
    cellMenu_->removeChild(label);
}

void EditGrid::refreshScrollRange() {
    const Size view = getContentSize();
    // Never less than the view, which the clamp below needs for its bounds. In a view of 630, 11
    // lines still fit at about 594, and 12 need about 645.
    const float height = std::max(view.height, px(kMargin - lineY(lineCount())));
    // Offsets count from the bottom, and it is the top that has to stay where it is.
    const float top = scrollLayer_->getContainer()->getPositionY() + scrollLayer_->getContentSize().height;
    scrollLayer_->setContentSize({view.width, height});
    // With a view of 630 scrolled to the top of a content of 700, the offset is -70 and top is
    // 630. When the content grows to 750, the offset becomes -120, which is the top again.
    scrollLayer_->setContentOffset({0, std::clamp(top - height, view.height - height, 0.0f)}, false);
    // The menu's origin goes to the upper edge of the content, since the lines hang down from it.
    cellMenu_->setPositionY(height);
}
