#pragma once

#include <optional>
#include <string>

#include "Dialogs/Common/Widgets.h"

class IAPProduct;
namespace korvane {
class KRLabelSpriteFrame;
}

/// What the shops and their follow-up dialogs have in common.
namespace shop {

inline constexpr const char* kMoneySheet = "MainMenuLayer/MoneyFont.plist";
inline constexpr const char* kMoneyTexture = "MainMenuLayer/MoneyFont.pvr.ccz";
inline constexpr const char* kIconSheet = "AlertLayer/ShopIconLayer.plist";
inline constexpr const char* kSmallPanel = "GameLayer/PauseOrExitAlertBg.pvr.ccz";

/// Null when the store has no such product.
IAPProduct* productAt(int index);

/// The orange button with a product's price at `pricePlace`, or else just above its middle.
engine::MenuItemSprite* priceButton(const IAPProduct* product, float letterSpacing,
                                    std::optional<engine::Point> pricePlace, ui::OnPress onPress);

/// A count in the coin shop's digits, anchored at its middle.
korvane::KRLabelSpriteFrame* countLabel(const std::string& text);

/// A place given in parts of a node's size, counted from the side at which reading starts.
engine::Point readingPlace(const engine::Node* parent, float along, float up);
/// Adds a picture by the edge at which its reading starts.
engine::Sprite* putText(engine::Node* parent, const std::string& frame, engine::Point start);

/// A shop's analytics, filed under the name of the place that it was opened from.
class Reporter {
public:
    /// The event's name also stands in for a missing source.
    explicit Reporter(const char* event) : event_(event) {}

    const std::string& getSource() const { return source_; }
    void setSource(const char* source) { source_ = source ? source : ""; }

    void report(const std::string& what) const;
    /// Asks the store for a product, in the source's name.
    void purchase(IAPProduct* product) const;

private:
    const char* event_;
    std::string source_;
};

} // namespace shop
