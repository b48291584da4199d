#pragma once

#include "Dialogs/Shop/ShopRows.h"
#include "KRKit/KRSupport/KRTableLayerCell.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Sprite.h"

class ShopPackBonusCfg;
class ShopTableCell;

/// The scene that the coin shop lies over.
enum class ShopLayerCode { None = 0, Map = 1, Level = 2 };

/// Hears the buttons of the coin shop's rows.
class ShopTableCellDelegate {
public:
    virtual ~ShopTableCellDelegate() = default;

    virtual void buyPackItemCellClick(ShopTableCell* cell, int productIndex) = 0;
    /// The row has started a video.
    virtual void watchVideoCellClick() = 0;
    virtual void watchVideoFailClick() = 0;
    virtual void showMoreLessCellClick(ShopTableCell* cell, ShopListState state) = 0;

    /// Rows ignore presses from then on.
    virtual bool isClosing() const = 0;
    /// False where the list is cut off, so that a button cannot be pressed through what covers it.
    virtual bool showsRowsAt(engine::Point world) const = 0;
};

/// One row of the coin shop, with its single button: a pack, a coin product, the video offer, or the switch between
/// the short and the long list. Arabic rows are mirrored. The shop holds the sheets that it draws from.
class ShopTableCell : public korvane::KRTableLayerCell {
public:
    static ShopTableCell* create(std::string reuseIdentifier, ShopTableCellDelegate* delegate, ShopLayerCode layerCode);
    /// The delegate is not owned.
    bool init(std::string reuseIdentifier, ShopTableCellDelegate* delegate, ShopLayerCode layerCode);

    /// Throws the old content away and builds that of the ShopRow with these fields.
    void dequeueCellWithPackID(int pack, int item, ShopListState moreLess);

    /// Null in a row that has nothing to sell.
    engine::MenuItem* getButton() const { return button_; }

    static void setCenterOfMenuItem(engine::Node* normal, engine::Node* pressed);
    static engine::Action* buttonOnAction();

private:
    void buildPack(int number);
    void addBonus(const ShopPackBonusCfg& bonus, int index);
    void buildCoins(int item);
    void buildVideo();
    void buildMoreLess(ShopListState state);

    void addBackground(const char* frame);
    void addPriceButton(int productIndex, float height);
    void addButton(engine::Node* parent, engine::MenuItem* button, engine::Point position,
                   std::function<void()> onPress);

    ShopTableCellDelegate* delegate_ = nullptr;
    ShopLayerCode layerCode_ = ShopLayerCode::Map;
    engine::RefPtr<engine::Sprite> background_;
    engine::RefPtr<engine::MenuItem> button_;
};
