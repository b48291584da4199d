#pragma once

#include "Dialogs/Shop/LivesStatusView.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"

/// The lives shop. It shows the player's lives and makes three offers: a refill for coins, and five lives or unlimited
/// lives from the store. Its scene calls `update` on every frame, and removes it when it has closed.
class BuyLivesAlert : public AlertInfoBase {
public:
    /// What it tells its delegate.
    enum Code { kClosed = 1, kRefilled = 2, kNeedsCoins = 3 };
    /// The rows, from the top.
    enum Offer { kRefill = 0, kFiveLives = 1, kUnlimitedLives = 2 };

    static constexpr int kRefillPrice = 100;

    static BuyLivesAlert* createWithDelegate(AlertInfoDelegate* delegate);
    bool initWithDelegate(AlertInfoDelegate* delegate) override;

    /// Names the place that it was opened from; may be null. From "FromLevelBegin" a refill also closes the shop.
    void setFrom(const char* source) { reporter_.setSource(source); }
    using AlertInfoBase::showInNode;
    void showInNode(engine::Node* node) override;
    /// Only the first call does anything.
    void closeAlertAction(engine::Object* sender = nullptr);

    void update(float dt) override;
    void refreshTitleSprite() { status_->refresh(); }
    /// Disables the refill.
    void doActionWhenBuyLives() { refillButton_->setEnabled(false); }

    /// The rows' pictures, under "0" to "2", and their menus.
    const engine::Map<std::string, engine::Sprite>& getBuyItems() const { return buyItems_; }
    void setBuyItems(engine::Map<std::string, engine::Sprite> items) { buyItems_ = std::move(items); }
    const engine::Map<int, AlertInfoMenu>& getItemMenus() const { return itemMenus_; }
    void setItemMenus(engine::Map<int, AlertInfoMenu> menus) { itemMenus_ = std::move(menus); }

    static std::string getItemIconSpriteFrameName(Offer offer);
    static std::string getItemNameSpriteFrameName(Offer offer);

private:
    void addOffer(Offer offer);
    engine::MenuItem* makeButton(Offer offer);

    void addLifeButtonCallBack(Offer offer);
    void refillButtonCallBack();
    void send(Code code);

    ScreenArt art_;
    shop::Reporter reporter_{"LifeStore"};
    bool closing_ = false;

    engine::RefPtr<LivesStatusView> status_;
    engine::RefPtr<AlertInfoMenu> closeMenu_;
    engine::RefPtr<engine::MenuItemSprite> refillButton_;
    engine::Map<std::string, engine::Sprite> buyItems_;
    engine::Map<int, AlertInfoMenu> itemMenus_;
};
