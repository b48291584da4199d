/*
 * Builds the lives shop's panel, takes coins for a refill or starts on a store purchase, and tells
 * the delegate the outcome as a Code. initWithDelegate lays out the panel, the status view and a
 * row for each offer; the offer's number picks the row's pictures, its height and its keys in the
 * maps. From then on update polls the lives, so the refill is disabled however they became full. A
 * refill is saved before it is announced, and the closing sequence runs once, sending kClosed from
 * the callback of the panel's exit.
 */
#include "Dialogs/Shop/BuyLivesAlert.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/KeepAlive.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// Indexed by Offer, so the order has to follow kRefill, kFiveLives, kUnlimitedLives.
constexpr const char* kFramePrefixes[] = {"AlertLayer/refilllives", "AlertLayer/lives5", "AlertLayer/endlesslife"};

void buttonActionCallBack(MenuItem& button) {
    // The state is read when the callback runs, not when the button is built, so a refill that has
    // been disabled by then stays still.
    if (button.isEnabled()) button.runAction(ui::breathing());
}

IAPProduct* productOf(BuyLivesAlert::Offer offer) {
    // Every offer but kFiveLives gives the unlimited product, so kRefill must not be passed;
    // makeButton handles it before it gets here.
    return shop::productAt(
        toInt(offer == BuyLivesAlert::kFiveLives ? ProductFlag::FiveLives : ProductFlag::UnlimitedLives));
}

} // namespace

BuyLivesAlert* BuyLivesAlert::createWithDelegate(AlertInfoDelegate* delegate) {
    return engine::create<BuyLivesAlert>(&BuyLivesAlert::initWithDelegate, delegate);
}

bool BuyLivesAlert::initWithDelegate(AlertInfoDelegate* delegate) {
    if (!AlertInfoBase::initWithDelegate(delegate)) return false;
    // Keys stay off until the callback of the drop-in below turns them on.
    setLayerKeyPadEnabled(false);
    setShowShadowLayer(true);
    art_.addSheet("AlertLayer/BuyLivesLayer.plist");
    art_.addSheet(shop::kMoneySheet);

    Node* panel = ui::panel(art_.texture(largePanelFile()));
    setPanel(panel);
    addChild(panel);
    ui::addTitlePlate(panel, localized("AlertLayer/title_{}.png"), resPoint({360, 840}, {605, 1435}), 1);
    status_ = ui::put(panel, make<LivesStatusView>(panel->getContentSize()), {0, 0});
    for (const Offer offer : {kRefill, kFiveLives, kUnlimitedLives}) addOffer(offer);

    MenuItem* close = ui::closeButton(panel, [this](MenuItem* sender) { closeAlertAction(sender); });
    closeMenu_ = ui::putMenu(panel, AlertInfoMenu::createWithItem(close), 1);
    ui::popIn(close, 0.15f);

    ui::dropIn(panel, resNumber(-35, -55), [this] { setLayerKeyPadEnabled(true); });
    ui::fadeShadowIn(getShadowLayer());
    playEffect(Sfx::AlertShow);
    return true;
}

std::string BuyLivesAlert::getItemIconSpriteFrameName(Offer offer) {
    return std::string(kFramePrefixes[offer]) + "_icon.png";
}

std::string BuyLivesAlert::getItemNameSpriteFrameName(Offer offer) {
    return localized(std::string(kFramePrefixes[offer]) + "_bonus_{}.png");
}

void BuyLivesAlert::addOffer(Offer offer) {
    const auto index = static_cast<float>(offer);
    // Rows step down by a fixed distance: 423, 273 and 123 on a phone, 730, 456 and 182 on a
    // tablet.
    const Point place{getPanel()->getContentCenter().x, resNumber(423 - 150 * index, 730 - 274 * index)};
    Sprite* row = ui::put(getPanel(), "AlertLayer/item_bg.png", place);

    const bool mirrored = ui::isArabic();
    const auto onLine = [](float phone, float tablet) { return resPoint({phone, 66}, {tablet, 110}); };
    ui::put(row, getItemIconSpriteFrameName(offer), mirrored ? onLine(560, 965) : onLine(76, 133));
    ui::put(row, getItemNameSpriteFrameName(offer), mirrored ? onLine(370, 640) : onLine(256, 460));

    MenuItem* button = makeButton(offer);
    button->setTag(offer);
    button->setPosition(mirrored ? onLine(130, 220) : onLine(507, 885));
    ui::popIn(button, 0.2f, after(1, [button] { buttonActionCallBack(*button); }));

    itemMenus_.set(offer, ui::putMenu(row, AlertInfoMenu::createWithItem(button)));
    buyItems_.set(std::to_string(offer), row);
}

MenuItem* BuyLivesAlert::makeButton(Offer offer) {
    if (offer != kRefill) {
        return shop::priceButton(productOf(offer), 0, resPoint({117, 60}, {199, 95}),
                                 [this, offer](MenuItem*) { addLifeButtonCallBack(offer); });
    }
    // Kept in a member because update and closeAlertAction use it without a null check; the
    // kRefill row must therefore be built during initialization.
    refillButton_ = ui::button("AlertLayer/refill_button_on.png", "AlertLayer/refill_button_down.png",
                               [this](MenuItem*) { refillButtonCallBack(); });
    refillButton_->setDisabledImage(ui::picture("AlertLayer/refill_button_disable.png"));
    refillButton_->setEnabled(!livesAreFull());
    return refillButton_;
}

void BuyLivesAlert::showInNode(Node* node) {
    AlertInfoBase::showInNode(node, false);
    reporter_.report("Display");
}

void BuyLivesAlert::update(float) {
    if (livesAreFull()) doActionWhenBuyLives();
    refreshTitleSprite();
}

void BuyLivesAlert::addLifeButtonCallBack(Offer offer) {
    playEffect(Sfx::Button);
    // Without a product the press makes its sound and ends here, with nothing bought or reported.
    IAPProduct* product = productOf(offer);
    if (!product) return;
    reporter_.purchase(product);
    reporter_.report((offer == kFiveLives ? "PressBuy_Lives5_" : "PressBuy_UnlimitedLives_") +
                     product->getReportPrice());
}

void BuyLivesAlert::refillButtonCallBack() {
    // Lives can fill up between the last update and the press; without this check the player would
    // pay for nothing.
    if (livesAreFull()) return doActionWhenBuyLives();
    playEffect(Sfx::Button);
    reporter_.report("PressRefill5Lives");

    GameUser& user = gameUser();
    // Exactly 100 coins are enough. With 99 nothing changes, and the delegate hears kNeedsCoins.
    if (user.getCoin() < kRefillPrice) return send(kNeedsCoins);
    user.setCurrentLives(GameUser::kFullLives);
    user.setRefreshTime(0);
    user.useCoin(kRefillPrice);
    // Lives and coins are both changed before this, so one save holds the whole exchange.
    DataSource::saveDataSource();

    send(kRefilled);
    doActionWhenBuyLives();
    KRUmengHelper::buy("Life_Refill", kRefillPrice, 1);
    reporter_.report("Refill5Lives");
    if (reporter_.getSource() == "FromLevelBegin") closeAlertAction();
}

void BuyLivesAlert::closeAlertAction(Object*) {
    // Exchange returns the old value: false on the first call, which goes on, and true on later
    // ones, which return.
    if (std::exchange(closing_, true)) return;
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    closeMenu_->setTouchEnabled(false);
    for (auto [offer, menu] : itemMenus_) menu->setTouchEnabled(false);
    refillButton_->setEnabled(false);

    // Clears what still runs on the panel before the exit starts, so an unfinished entrance cannot
    // turn the keys back on.
    getPanel()->stopAllActions();
    ui::liftOut(getPanel(), 0, [this] { send(kClosed); });
    ui::fadeShadowOut(getShadowLayer());
}

// May lead to the shop's removal, yet refillButtonCallBack goes on to use members after it; hence
// the object is kept alive before the delegate is called.
void BuyLivesAlert::send(Code code) {
    // The scene removes the shop when it hears that it has closed.
    keepUntilFrameEnds(this);
    if (getDelegate()) getDelegate()->alertInfoDidClickedMenuItem(this, code);
}
