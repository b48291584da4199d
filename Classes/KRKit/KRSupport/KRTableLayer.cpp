#include "KRKit/KRSupport/KRTableLayer.h"

#include <algorithm>

#include "engine/core/KeepAlive.h"

using namespace engine;

namespace korvane {

KRTableLayer* KRTableLayer::create(Size size, KRTableLayerDataSource* dataSource) {
    return engine::create<KRTableLayer>([&](KRTableLayer& table) { return table.init(size, dataSource); });
}

bool KRTableLayer::init(Size size, KRTableLayerDataSource* dataSource) {
    dataSource_ = dataSource;
    setStyle(KRScrollLayerStyle::Vertical);
    setClipToBounds(true);
    return KRScrollLayer::init(size, size);
}

void KRTableLayer::onEnter() {
    KRScrollLayer::onEnter();
    reloadData();
}

void KRTableLayer::setRowHeight(float height) {
    rowHeight_ = height > 0 ? height : 1;
    if (getParent()) reloadData();
}

void KRTableLayer::reloadData() {
    const bool firstLoad = rows_.empty();
    measureRows();
    const Size bound = getBoundSize();
    const float total = rows_.empty() ? 0 : rows_.back().bottom;
    // A short list is made a little taller than the view, so that it too can be dragged and bounces.
    container_->setContentSize({bound.width, total < bound.height ? bound.height + 1 : total});
    if (firstLoad) container_->setPosition({0, minOffsetY()});
    refreshVisibleCells(true);
}

void KRTableLayer::measureRows() {
    rows_.clear();
    if (!dataSource_) return;
    const unsigned count = dataSource_->tableLayerNumberOfRows(this);
    const bool ownHeights = count > 0 && dataSource_->tableLayerHeightForRow(this, 0) >= 0;
    float top = 0;
    for (unsigned row = 0; row < count; ++row) {
        const float bottom = top + (ownHeights ? dataSource_->tableLayerHeightForRow(this, row) : rowHeight_);
        rows_.push_back({top, bottom, row});
        top = bottom;
    }
}

void KRTableLayer::scrollToRow(unsigned row, bool animated) {
    if (rows_.empty()) reloadData();
    setContentOffset({0, row < rows_.size() ? std::min(minOffsetY() + rows_[row].top, 0.0f) : 0}, animated);
}

std::span<const KRTableLayer::KRTableCellRowPosInfo> KRTableLayer::getVisibleCellRowsInfo() const {
    const float viewTop = container_->getPositionY() - minOffsetY();
    const float viewBottom = viewTop + getBoundSize().height;
    const auto first = std::ranges::find_if(rows_, [&](const auto& row) { return row.bottom > viewTop; });
    return {first, std::find_if(first, rows_.end(), [&](const auto& row) { return row.top > viewBottom; })};
}

void KRTableLayer::refreshVisibleCells(bool reload) {
    const auto inView = getVisibleCellRowsInfo();
    Vector<KRTableLayerCell> dropped;
    for (auto [row, cell] : visibleCells_) {
        const bool stays = !reload && !inView.empty() && row >= inView.front().row && row <= inView.back().row;
        if (stays) continue;
        dropped.push_back(visibleCells_.erase(row));
        cell->removeFromParent();
    }
    if (reload) reuseQueue_.clear();
    for (const auto& place : inView) {
        if (!visibleCells_.contains(place.row)) addCell(place);
    }
    reuseQueue_ = std::move(dropped);
}

void KRTableLayer::addCell(const KRTableCellRowPosInfo& place) {
    KRTableLayerCell* cell = dataSource_ ? dataSource_->tableLayerCellForRow(this, place.row) : nullptr;
    if (!cell) return;
    cell->setPosition({0, getContentSize().height - place.bottom});
    cell->setContentSize({getBoundSize().width, std::abs(place.bottom - place.top)});
    addChild(cell);
    visibleCells_.set(place.row, cell);
}

KRTableLayerCell* KRTableLayer::dequeueReusableCellWithIdentifier(std::string_view identifier) {
    const auto found =
        std::ranges::find_if(reuseQueue_, [&](const auto& cell) { return cell->getReuseIdentifier() == identifier; });
    if (found == reuseQueue_.end()) return nullptr;
    KRTableLayerCell* cell = *found;
    keepUntilFrameEnds(cell);
    reuseQueue_.erase(found);
    return cell;
}

bool KRTableLayer::onTouchBegan(const Touch& touch) {
    if (!KRScrollLayer::onTouchBegan(touch)) return false;
    for (auto [row, cell] : visibleCells_) {
        if (!Rect({}, cell->getContentSize()).contains(cell->convertToNodeSpace(touch.location))) continue;
        press_ = Press{row, cell->getIsSelected()};
        cell->setSelected(true, true);
        break;
    }
    return true;
}

void KRTableLayer::onTouchMoved(const Touch& touch) {
    endPress();
    KRScrollLayer::onTouchMoved(touch);
}

void KRTableLayer::onTouchEnded(const Touch& touch) {
    if (press_ && tableDelegate_) tableDelegate_->tableLayerDidSelectedRow(this, press_->row);
    endPress();
    KRScrollLayer::onTouchEnded(touch);
}

void KRTableLayer::endPress() {
    const auto press = std::exchange(press_, std::nullopt);
    if (!press || press->wasSelected) return;
    if (KRTableLayerCell* cell = cellForRow(press->row)) cell->setSelected(false, true);
}

} // namespace korvane
