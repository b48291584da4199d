#pragma once

#include "Dialogs/Shop/ShopTableCell.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/KRSupport/KRTableLayer.h"

/// The coin shop: a band with the player's coins above a scrolling list of packs, coin products and a video offer.
/// It starts purchases and counts videos but grants nothing; the scene closes it when a purchase comes through.
class BuyCoinAlert : public AlertInfoBase,
                     public korvane::KRTableLayerDelegate,
                     public korvane::KRTableLayerDataSource,
                     public ShopTableCellDelegate {
public:
    /// What it tells its delegate. It dismisses itself at the end of closing.
    enum Code {
        kClosing = 4,
        kShown = 7,
        /// The first video watched in this shop, which earns the gift; and any later one.
        kFirstVideoCompleted = 8,
        kNextVideoCompleted = 9,
    };

    static BuyCoinAlert* createWithDelegate(AlertInfoDelegate* delegate, ShopLayerCode layerCode, bool flag = false);
    using AlertInfoBase::initWithDelegate;
    bool initWithDelegate(AlertInfoDelegate* delegate, ShopLayerCode layerCode, bool flag);

    /// Names the place that it was opened from, for analytics; may be null.
    void setFrom(const char* source) { reporter_.setSource(source); }
    using AlertInfoBase::showInNode;
    void showInNode(engine::Node* node) override;
    /// Silent without a sender. Only the first call does anything.
    void closeAlertAction(engine::Object* sender = nullptr);

    /// Adds to the number shown; 0 shows the player's coins instead.
    void refreshCoin(int delta);
    /// Where flying coins land, in the world.
    engine::Point getCoinPoint() const;

    ShopLayerCode getLayerCode() const { return layerCode_; }
    void setLayerCode(ShopLayerCode code) { layerCode_ = code; }

    unsigned tableLayerNumberOfRows(korvane::KRTableLayer* table) override;
    korvane::KRTableLayerCell* tableLayerCellForRow(korvane::KRTableLayer* table, unsigned row) override;
    float tableLayerHeightForRow(korvane::KRTableLayer* table, unsigned row) override;

    void buyPackItemCellClick(ShopTableCell* cell, int productIndex) override;
    void watchVideoCellClick() override;
    void watchVideoFailClick() override { initDefaultItems(); }
    void showMoreLessCellClick(ShopTableCell* cell, ShopListState state) override;
    bool isClosing() const override { return closing_; }
    bool showsRowsAt(engine::Point world) const override;

    void onEnter() override;
    void onExit() override;

private:
    void initAlert();
    void addLanguageSheet();
    void initTitle();
    void initAds();
    /// Builds the list anew, scrolled to its top.
    void initDefaultItems();

    void videoAdsDidCompleted();
    void videoAdsDidCache();
    void showActionCallBack() { send(kShown); }
    void closeActionCallBack() { dismiss(); }
    void send(Code code);

    ScreenArt art_;
    shop::Reporter reporter_{"CoinStore"};
    ShopLayerCode layerCode_ = ShopLayerCode::None;
    ShopListState listState_ = ShopListState::Collapsed;
    std::vector<ShopRow> rows_;
    bool firstVideo_ = true;
    bool closing_ = false;

    engine::RefPtr<AlertInfoMenu> closeMenu_;
    engine::RefPtr<engine::Sprite> coinIcon_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> coinLabel_;
    engine::RefPtr<korvane::KRTableLayer> table_;
};
