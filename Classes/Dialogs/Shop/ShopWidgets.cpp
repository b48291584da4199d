/*
 * Builds the widgets and analytics that the shop dialogs share: price buttons, count labels, and
 * pictures placed from the side where reading starts, which in Arabic is the right. Products come
 * from the store helper's list, and a Reporter carries one source name into both events and
 * purchases.
 */
#include "Dialogs/Shop/ShopWidgets.h"

#include "Dialogs/Common/Lettering.h"
#include "Foundation/Store/IAPHelper.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"

using namespace engine;
using namespace korvane;

namespace shop {

/// The part of its button's width beyond which a long price is shrunk.
constexpr float kPriceRoom = 0.84f;

IAPProduct* productAt(int index) {
    const auto& products = IAPHelper::sharedIAPHelper()->getAllProducts();
    // The list keeps ownership. An index below zero or past the end gives null, which priceButton
    // accepts and shows as an empty price.
    return index >= 0 && index < std::ssize(products) ? products[index].get() : nullptr;
}

MenuItemSprite* priceButton(const IAPProduct* product, float letterSpacing, std::optional<Point> pricePlace,
                            ui::OnPress onPress) {
    const auto face = [&](const char* frame, const char* letters) {
        Sprite* plate = ui::picture(frame);
        auto* price = KRLabelSpriteFrame::create(product ? product->getPrice() : "", letters, kMoneyTexture);
        price->setIgnoreSpaceCharacter(true);
        price->setCharacterOffset({letterSpacing, 0});
        price->setAnchorPoint(kAnchorCenter);
        const float room = plate->getContentSize().width * kPriceRoom;
        // A plate 200 wide leaves 168, so a price 210 wide is scaled to 0.8; shorter ones keep
        // their size.
        if (price->getContentSize().width > room) price->setScale(room / price->getContentSize().width);
        ui::put(plate, price, pricePlace.value_or(plate->getContentCenter() + Point{0, resNumber(3, 3)}));
        return plate;
    };
    return ui::button(face("AlertButton/buybutton_on.png", "MoneyFonts/Alharf_"),
                      face("AlertButton/buybutton_down.png", "MoneyFonts/Alharf_small_"), std::move(onPress));
}

KRLabelSpriteFrame* countLabel(const std::string& text) {
    auto* label = KRLabelSpriteFrame::create(text, "BuyCoinLayer/number_", "AlertLayer/BuyCoinLayer.pvr.ccz");
    label->setCharacterOffset({resNumber(-2, 0), 0});
    label->setAnchorPoint(kAnchorCenter);
    return label;
}

Point readingPlace(const Node* parent, float along, float up) {
    const Size size = parent->getContentSize();
    // On a parent 400 wide, 0.25 along gives 100, or 300 in Arabic.
    return {size.width * (ui::isArabic() ? 1 - along : along), size.height * up};
}

Sprite* putText(Node* parent, const std::string& frame, Point start) {
    Sprite* text = ui::put(parent, frame, start);
    text->setAnchorPoint({ui::isArabic() ? 1.0f : 0.0f, 0.5f});
    return text;
}

void Reporter::report(const std::string& what) const {
    KRUmengHelper::event(event_, {{source_.empty() ? std::string(event_) : source_, what}});
}

void Reporter::purchase(IAPProduct* product) const {
    // The helper is told the source first, so that it is in place when the purchase starts. An
    // empty source goes through as it is, unlike in report.
    IAPHelper::sharedIAPHelper()->setFromWhere(source_);
    IAPHelper::sharedIAPHelper()->purchaseProduct(product);
}

} // namespace shop
