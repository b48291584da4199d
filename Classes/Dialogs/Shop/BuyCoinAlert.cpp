/*
 * Shows the shop as a window-wide panel with a header above a table, and turns clicks in the cells
 * into purchases, reports and codes for the delegate. The table draws on rows_, a snapshot that
 * tableLayerNumberOfRows takes of the player's state and listState_. A change to the set of rows
 * therefore goes through initDefaultItems, which puts a new table in place of the old one. The
 * shop listens for ad notifications from onEnter until onExit. closing_ is set once and never
 * cleared, and the cells can read it through isClosing.
 */
#include "Dialogs/Shop/BuyCoinAlert.h"

#include <algorithm>

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPProduct.h"
#include "Foundation/Util/StringUtil.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Date/KRDate.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr const char* kCellIdentifier = "cellIdentifier";
constexpr std::uint8_t kShadowOpacity = 200;
constexpr int kCloseTouchPriority = -151;
constexpr int kTableZ = -1;
constexpr int kMenuZ = 1;
/// The shop winds up only as far as its dip, not this much below it as panels do.
constexpr float kLiftOutSwing = 40;

float dip() {
    return resNumber(-35, -55);
}

float rowWidth() {
    return resNumber(722, 1418);
}

float packHeight() {
    return resNumber(311, 607);
}

/// From the top of the window down to the list.
float headerHeight() {
    // initAlert tests the same flag to add the no-ads strip, and the larger numbers leave room for
    // it: 175 against 125 on a phone.
    return appInfo().getDidRemoveAd() ? resNumber(125, 250) : resNumber(175, 360);
}

bool isVideoReady() {
    return gameUser().checkStatusForVideoShop() == VideoForShopStatus::Ready;
}

} // namespace

BuyCoinAlert* BuyCoinAlert::createWithDelegate(AlertInfoDelegate* delegate, ShopLayerCode layerCode, bool flag) {
    return engine::create<BuyCoinAlert>(
        [&](BuyCoinAlert& shop) { return shop.initWithDelegate(delegate, layerCode, flag); });
}

bool BuyCoinAlert::initWithDelegate(AlertInfoDelegate* delegate, ShopLayerCode layerCode, bool /*flag*/) {
    if (!AlertInfoBase::initWithDelegate(delegate)) return false;
    layerCode_ = layerCode;
    setShowShadowLayer(true);
    getShadowLayer()->setOpacity(kShadowOpacity);

    gameUser().setIsShowShopArmature(false);
    gameUser().setShowShopArmatureTimes(0);
    initAlert();
    if (gameUser().checkStatusForVideoShop() == VideoForShopStatus::NoVideo) KRVideoAdHelper::prepareVideos();
    return true;
}

void BuyCoinAlert::initAlert() {
    for (const char* sheet : {"AlertLayer/BuyCoinLayer.plist", "AlertLayer/BuyCoinBackLayer.plist", shop::kIconSheet,
                              shop::kMoneySheet, "AlertLayer/ShopVideoBonusLayer.plist"}) {
        art_.addSheet(sheet);
    }
    addLanguageSheet();
    setTouchPriority(AlertInfoMenu::kTouchPriority);

    setPanel(Node::create());
    getPanel()->setContentSize(winSize());
    getPanel()->setAnchorPoint(kAnchorCenter);
    addChild(getPanel());

    closeMenu_ = ui::putMenu(getPanel(), AlertInfoMenu::create(), kMenuZ);
    closeMenu_->setTouchPriority(kCloseTouchPriority);

    if (!appInfo().getDidRemoveAd()) initAds();
    initTitle();
    initDefaultItems();
    ui::dropIn(getPanel(), dip(), [this] { showActionCallBack(); });
}

void BuyCoinAlert::addLanguageSheet() {
    // The words lie in a sheet of their own language, so that opening the shop unpacks no other. The language may
    // change while the shop is open, and the rows are built anew.
    art_.addSheet(localized("AlertLayer/BuyCoinLayer_{}.plist"));
}

void BuyCoinAlert::initTitle() {
    const Size window = winSize();
    Sprite* band = ui::put(getPanel(), "BuyCoinBackLayer/top_back.png", {window.width / 2, window.height});
    band->setAnchorPoint({0.5f, 1});
    band->setScaleX(window.width / band->getContentSize().width);

    const float line = window.height - resNumber(52, 104);
    ui::put(getPanel(), localized("BuyCoinLayer/title_{}.png"), {window.width / 2 + resNumber(48, 0), line});
    ui::put(getPanel(), "BuyCoinLayer/coin_back_top.png", {resNumber(142, 284), line});
    coinIcon_ = ui::put(getPanel(), "BuyCoinLayer/coin_icon_top.png", {resNumber(48, 96), line});
    coinLabel_ = ui::put(getPanel(), shop::countLabel(""), {resNumber(162, 324), line});
    coinLabel_->setScale(1.1f);
    // Fills the empty label, and gives later calls with a delta a number to add to.
    refreshCoin(0);

    MenuItemSprite* close = ui::button("AlertButton/close.png", "AlertButton/close_down.png",
                                       [this](MenuItem* sender) { closeAlertAction(sender); });
    close->getNormalImage()->setScale(0.85f);
    close->getSelectedImage()->setScale(0.8f);
    ui::put(closeMenu_, close, {window.width - resNumber(58, 116), line});
}

void BuyCoinAlert::initAds() {
    const Size window = winSize();
    Sprite* strip =
        ui::put(getPanel(), "BuyCoinBackLayer/noad_back.png", {window.width / 2, window.height - resNumber(152, 308)});

    Sprite* left = ui::picture("BuyCoinLayer/noad_icon.png");
    Sprite* right = ui::picture(localized("BuyCoinLayer/noad_content_{}.png"));
    if (ui::isArabic()) std::swap(left, right);
    const float gap = resNumber(15, 35);
    const Point middle{strip->getContentCenter().x, resNumber(30, 54)};
    // Each picture shifts by half of the other's width plus half the gap, which centres the pair.
    // With widths 40 and 300 and a gap of 15, the left moves by 157.5 and the right by 27.5, so
    // together they span 177.5 to either side.
    ui::put(strip, left, middle - Point{(right->getContentSize().width + gap) / 2, 0});
    ui::put(strip, right, middle + Point{(left->getContentSize().width + gap) / 2, 0});
}

void BuyCoinAlert::initDefaultItems() {
    addLanguageSheet();
    getPanel()->removeChild(table_);
    const float top = winSize().height - headerHeight();
    // top is both the height of the list and the y of its upper edge, so the list reaches down to
    // the bottom of the window: with a window 1280 high and a header of 175, it covers 0 to 1105.
    table_ = KRTableLayer::create({rowWidth(), top}, this);
    table_->setIgnoreAnchorForPosition(false);
    table_->setAnchorPoint({0.5f, 1});
    table_->setTableDelegate(this);
    table_->setRowHeight(packHeight());
    table_->setTouchPriority(AlertInfoMenu::kTouchPriority);
    ui::put(getPanel(), table_.get(), {winSize().width / 2, top}, kTableZ);
}

void BuyCoinAlert::showInNode(Node* node) {
    AlertInfoBase::showInNode(node, false);
    reporter_.report("Display");
}

void BuyCoinAlert::onEnter() {
    AlertInfoBase::onEnter();
    KRAdController::dismissBannerAd();
    observe(kNotificationVideoAdsDidCache, [this](Object*) { videoAdsDidCache(); });
    observe(kNotificationVideoAdsCompleted, [this](Object*) { videoAdsDidCompleted(); });
}

void BuyCoinAlert::onExit() {
    stopObservingAll();
    AlertInfoBase::onExit();
}

unsigned BuyCoinAlert::tableLayerNumberOfRows(KRTableLayer*) {
    const GameUser& user = gameUser();
    // The cell and height methods index rows_ unchecked, so rows_ may change only together with
    // the table's own count.
    rows_ = shopRows(listState_, {user.getShowDefaultBeginLevel(), user.getPayPackLevel() > 0, isVideoReady()});
    return static_cast<unsigned>(rows_.size());
}

KRTableLayerCell* BuyCoinAlert::tableLayerCellForRow(KRTableLayer* table, unsigned row) {
    // The cast holds because this table's cells are all made here. layerCode_ is handed over only
    // on creation, while row and contents are set for new and reused cells alike.
    auto* cell = static_cast<ShopTableCell*>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = ShopTableCell::create(kCellIdentifier, this, layerCode_);
    cell->setTag(static_cast<int>(row));
    cell->dequeueCellWithPackID(rows_[row].pack, rows_[row].item, rows_[row].moreLess);
    return cell;
}

float BuyCoinAlert::tableLayerHeightForRow(KRTableLayer*, unsigned row) {
    // A pack takes precedence over an item, and a row with neither gets the smallest height: 311,
    // 153 and 97 on a phone.
    if (rows_[row].pack != 0) return packHeight();
    return rows_[row].item != 0 ? resNumber(153, 294) : resNumber(97, 183);
}

bool BuyCoinAlert::showsRowsAt(Point world) const {
    // The table is anchored at its top, so its y is the upper edge of the list in the panel's
    // space. Points above that lie on the header.
    return getPanel()->convertToNodeSpace(world).y <= table_->getPositionY();
}

void BuyCoinAlert::buyPackItemCellClick(ShopTableCell*, int productIndex) {
    IAPProduct* product = shop::productAt(productIndex);
    reporter_.purchase(product);
    if (!product) return;
    const char* kind = product->getProductFlag() < ProductFlag::FirstPack ? "Coins" : "Pack";
    // A product flagged below FirstPack with a reward of 1000 and a report price of 1.99 gives
    // PressBuy_Coins1000_1.99.
    reporter_.report(format("PressBuy_%s%d_%s", kind, product->getRewardNumber(), product->getReportPrice().c_str()));
}

void BuyCoinAlert::showMoreLessCellClick(ShopTableCell*, ShopListState) {
    // Goes by the shop's own state, not the one passed in; the first click expands the list.
    listState_ = listState_ == ShopListState::Expanded ? ShopListState::Collapsed : ShopListState::Expanded;
    initDefaultItems();
}

void BuyCoinAlert::watchVideoCellClick() {
    KRVideoAdHelper::prepareVideos();
    reporter_.report("WatchVideo");
}

void BuyCoinAlert::videoAdsDidCompleted() {
    GameUser& user = gameUser();
    user.resetInfoForVideoShop(user.getWatchShopVieoTimes() + 1, nextMidnight(user.getCurrentServerTimeInterval()));
    DataSource::saveDataSource();

    // exchange returns the old value: the first video finds true and goes on to send
    // kFirstVideoCompleted and rebuild the list, later ones find false and leave here.
    if (!std::exchange(firstVideo_, false)) return send(kNextVideoCompleted);
    send(kFirstVideoCompleted);
    initDefaultItems();
}

void BuyCoinAlert::videoAdsDidCache() {
    const bool offered = std::ranges::count(rows_, ShopRow::kVideoItem, &ShopRow::item) > 0;
    // A rebuild scrolls the list to its top, so it is done only when the offer is not there yet
    // and a video is ready.
    if (!offered && isVideoReady()) initDefaultItems();
}

void BuyCoinAlert::refreshCoin(int delta) {
    // A delta counts on from the label, not from the saved coins: 500 shown and a delta of 20 give
    // 520, whatever the player's total.
    const int coins = delta == 0 ? gameUser().getCoin() : StringUtil::transCharToInt(coinLabel_->getString()) + delta;
    coinLabel_->setString(std::to_string(coins));
}

Point BuyCoinAlert::getCoinPoint() const {
    return getPanel()->convertToWorldSpace(coinIcon_->getPosition());
}

void BuyCoinAlert::closeAlertAction(Object* sender) {
    if (std::exchange(closing_, true)) return;
    if (sender) playEffect(Sfx::Button);
    send(kClosing);
    closeMenu_->setTouchEnabled(false);

    // Halts a drop-in still under way, which would pull against the lift and later send kShown.
    getPanel()->stopAllActions();
    ui::liftOut(getPanel(), dip() + kLiftOutSwing, [this] { closeActionCallBack(); });
    ui::fadeShadowOut(getShadowLayer());
}

void BuyCoinAlert::send(Code code) {
    if (getDelegate()) getDelegate()->alertInfoDidClickedMenuItem(this, code);
}
