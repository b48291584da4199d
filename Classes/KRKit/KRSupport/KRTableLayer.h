#pragma once

#include <optional>
#include <span>
#include <vector>

#include "KRKit/KRSupport/KRScrollLayer.h"
#include "KRKit/KRSupport/KRTableLayerCell.h"

namespace korvane {

class KRTableLayer;

/// As the height of row 0: every row has the table's row height.
inline constexpr float kKRTableLayerSameRowHeight = -1;

class KRTableLayerDataSource {
public:
    virtual ~KRTableLayerDataSource() = default;

    virtual unsigned tableLayerNumberOfRows(KRTableLayer* table) = 0;
    /// A new cell or a dequeued one; null leaves the row empty.
    virtual KRTableLayerCell* tableLayerCellForRow(KRTableLayer* table, unsigned row) = 0;
    virtual float tableLayerHeightForRow(KRTableLayer*, unsigned /*row*/) { return kKRTableLayerSameRowHeight; }
};

class KRTableLayerDelegate {
public:
    virtual ~KRTableLayerDelegate() = default;

    virtual void tableLayerDidSelectedRow(KRTableLayer*, unsigned /*row*/) {}
};

/// A vertical list that has cells only for the rows in view. It loads whenever it enters the stage.
/// A tap highlights a row and tells the delegate; any move of the finger makes it a drag instead.
class KRTableLayer : public KRScrollLayer {
public:
    /// Top and bottom are distances from the top of the content.
    struct KRTableCellRowPosInfo {
        float top;
        float bottom;
        unsigned row;
    };

    static KRTableLayer* create(engine::Size size, KRTableLayerDataSource* dataSource = nullptr);
    bool init(engine::Size size) override { return init(size, nullptr); }
    bool init(engine::Size size, KRTableLayerDataSource* dataSource);

    /// Neither is retained, and setting them does not reload.
    KRTableLayerDataSource* getTableDataSource() const { return dataSource_; }
    void setTableDataSource(KRTableLayerDataSource* dataSource) { dataSource_ = dataSource; }
    KRTableLayerDelegate* getTableDelegate() const { return tableDelegate_; }
    void setTableDelegate(KRTableLayerDelegate* delegate) { tableDelegate_ = delegate; }

    float getRowHeight() const { return rowHeight_; }
    void setRowHeight(float height);

    /// The first load shows the top of the list; later ones keep the offset.
    void reloadData();
    /// Brings the row to the top of the view, as far as the list allows.
    void scrollToRow(unsigned row, bool animated);

    /// Null for a row that is out of view.
    KRTableLayerCell* cellForRow(unsigned row) const { return visibleCells_.get(row); }
    /// For the data source: a cell that has just scrolled out of view, or null.
    KRTableLayerCell* dequeueReusableCellWithIdentifier(std::string_view identifier);

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void containerDidScroll() override { refreshVisibleCells(false); }

private:
    struct Press {
        unsigned row;
        bool wasSelected;
    };

    void measureRows();
    std::span<const KRTableCellRowPosInfo> getVisibleCellRowsInfo() const;
    void refreshVisibleCells(bool reload);
    void addCell(const KRTableCellRowPosInfo& place);
    void endPress();

    KRTableLayerDataSource* dataSource_ = nullptr;
    KRTableLayerDelegate* tableDelegate_ = nullptr;
    float rowHeight_ = 44;
    std::vector<KRTableCellRowPosInfo> rows_;
    engine::Map<unsigned, KRTableLayerCell> visibleCells_;
    /// The cells that the latest refresh dropped.
    engine::Vector<KRTableLayerCell> reuseQueue_;
    std::optional<Press> press_;
};

} // namespace korvane
