/*
 * Fills one reusable row of the coin shop with a pack, a coin product, the video offer or the list
 * switch. dequeueCellWithPackID clears the old content and calls the matching build method, which
 * draws a background where it needs one and hands its button to addButton. There the button is
 * stored, given a press handler and wrapped in a menu that respects the list's visible area.
 * Presses go on to the delegate, which is used without a null check and so must be set and outlive
 * the row.
 */
#include "Dialogs/Shop/ShopTableCell.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "Foundation/Alert/AlertInfoMenu.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace korvane;
using shop::readingPlace;

namespace {

constexpr int kPopularPack = 3;
constexpr int kBestPack = 6;
constexpr float kPressedScale = 0.95f;

/// A row's menu, which takes no touch outside the visible part of the list.
class RowMenu : public AlertInfoMenu {
public:
    // The delegate is borrowed, not owned, and has to outlive the menu.
    RowMenu(MenuItem* item, const ShopTableCellDelegate* shop) : shop_(shop) { initWithArray({item}); }

    bool onTouchBegan(const Touch& touch) override {
        // The place is checked first, so a touch on a hidden part of a row does not reach the
        // menu's own handling.
        return shop_->showsRowsAt(touch.location) && AlertInfoMenu::onTouchBegan(touch);
    }

private:
    const ShopTableCellDelegate* shop_;
};

/// In the column of the buttons.
Point buttonPlace(float phoneHeight, float tabletHeight) {
    return ui::isArabic() ? resPoint({135, phoneHeight}, {248, tabletHeight})
                          : resPoint({588, phoneHeight}, {1170, tabletHeight});
}

/// A plate that shows a picture and, after it, a count.
Sprite* amountPlate(bool large, const std::string& icon, const std::string& count) {
    Sprite* plate = ui::picture(large ? "BuyCoinLayer/bonus_back_1.png" : "BuyCoinLayer/bonus_back_2.png");
    // Flips the plate's own picture; the icon and the count are placed by readingPlace instead, so
    // the text is not mirrored.
    plate->setFlipX(ui::isArabic());
    ui::put(plate, icon, readingPlace(plate, large ? 0.13f : 0.21f, 0.5f));
    ui::put(plate, shop::countLabel(count), readingPlace(plate, large ? 0.6f : 0.69f, 0.5f))
        ->setScale(large ? 1 : 0.68f);
    return plate;
}

Sprite* moreLessPicture(ShopListState state, float scale) {
    // The state is that of the list now, so a collapsed list offers to show more.
    const std::string name = state == ShopListState::Collapsed ? "BuyCoinLayer/showmore_" : "BuyCoinLayer/showless_";
    Sprite* picture = ui::picture("BuyCoinBackLayer/moreless_back.png");
    picture->setScale(scale);
    ui::put(picture, name + "icon.png", buttonPlace(48, 90))->setScale(scale);
    ui::putCentered(picture, localized(name + "{}.png"));
    return picture;
}

} // namespace

ShopTableCell* ShopTableCell::create(std::string reuseIdentifier, ShopTableCellDelegate* delegate,
                                     ShopLayerCode layerCode) {
    return engine::create<ShopTableCell>(&ShopTableCell::init, std::move(reuseIdentifier), delegate, layerCode);
}

bool ShopTableCell::init(std::string reuseIdentifier, ShopTableCellDelegate* delegate, ShopLayerCode layerCode) {
    delegate_ = delegate;
    layerCode_ = layerCode;
    return KRTableLayerCell::init(std::move(reuseIdentifier));
}

void ShopTableCell::dequeueCellWithPackID(int pack, int item, ShopListState moreLess) {
    // The button's parent is its RowMenu, so this removes the two together. It has to come before
    // the reset, and it matters most for the switch row, whose menu hangs on the cell itself and
    // would survive the removal of the background.
    if (button_) button_->getParent()->removeFromParent();
    removeChild(background_);
    button_.reset();
    background_.reset();

    // The first field that is set wins. If none is, the row stays empty and getButton returns
    // null.
    if (pack >= 1) {
        buildPack(pack);
    } else if (item >= 1) {
        buildCoins(item);
    } else if (item == ShopRow::kVideoItem) {
        buildVideo();
    } else if (moreLess != ShopListState::None) {
        buildMoreLess(moreLess);
    }
    // The list switch stays still; the buttons of the offers breathe.
    if (button_ && moreLess == ShopListState::None) button_->runAction(buttonOnAction());
}

void ShopTableCell::buildPack(int number) {
    // Packs count from 1 here but from 0 in the configuration: pack 3 is configuration ID 2 and
    // product FirstPack + 2.
    const int productIndex = toInt(ProductFlag::FirstPack) + number - 1;
    const ShopPack* pack = GameConfig::sharedGameConfig()->getShopPackWithID(number - 1);
    // Checked before anything is drawn, so a pack that lacks its configuration or product leaves
    // an empty row instead of half of one.
    if (!pack || !shop::productAt(productIndex)) return;

    addBackground("BuyCoinBackLayer/pack_back.png");
    const Size size = background_->getContentSize();
    ui::put(background_, pack->getShopPackTitleName(), {size.width / 2, size.height - resNumber(35, 60)});
    ui::put(background_, "BuyCoinBackLayer/pack_back_bonus_back.png", readingPlace(background_, 0.194f, 0.42f));
    ui::put(background_, pack->getShopPackIconName(), readingPlace(background_, 0.555f, 0.44f));

    if (number == kPopularPack || number == kBestPack) {
        Sprite* badge = ui::put(background_, "BuyCoinLayer/status_back.png", readingPlace(background_, 0.872f, 0.72f));
        ui::putCentered(badge,
                        localized(number == kBestPack ? "BuyCoinLayer/best_{}.png" : "BuyCoinLayer/popular_{}.png"));
    }

    int index = 0;
    for (const auto& bonus : pack->getBonusArray()) addBonus(*bonus, index++);
    // A pack without bonuses has nothing to hand over and gets no price button.
    if (index > 0) addPriceButton(productIndex, 78);
}

void ShopTableCell::addBonus(const ShopPackBonusCfg& bonus, int index) {
    // The first bonus takes the large plate at the head of the column; the rest go below it in
    // pairs.
    Point place = readingPlace(background_, 0.194f, 0.675f);
    if (index > 0) {
        // Odd numbers go to the left and even ones to the right, the other way round in Arabic.
        const bool onTheLeft = (index % 2 == 1) != ui::isArabic();
        // Bonuses 1 and 2 share row 0, and 3 and 4 share row 1. On a phone bonus 3 thus sits 55 to
        // the left of the first and 110 below it, from 57 + 53.
        const int row = (index - 1) / 2;
        place.x += resNumber(110, 228) * (onTheLeft ? -0.5f : 0.5f);
        place.y -= resNumber(57, 110) + resNumber(53, 102) * static_cast<float>(row);
    }
    // Unlimited life is counted in hours, so a count of 2 reads "2h".
    const bool inHours = bonus.getBonusType() == ShopPackBonusType::UnlimitedLifeHours;
    const std::string count = std::to_string(bonus.getCount()) + (inHours ? "h" : "");
    ui::put(background_, amountPlate(index == 0, bonus.getBonusTypeSpriteName(), count), place);
}

void ShopTableCell::buildCoins(int item) {
    // Coin items count from 1, so item 1 is FirstCoins itself.
    const int productIndex = toInt(ProductFlag::FirstCoins) + item - 1;
    const IAPProduct* product = shop::productAt(productIndex);
    if (!product) return;

    addBackground("BuyCoinBackLayer/item_back.png");
    const Point place = readingPlace(background_, 0.194f, 0.51f);
    ui::put(background_, "BuyCoinBackLayer/item_bonus_back.png", place);
    ui::put(background_, amountPlate(true, "BuyCoinLayer/bonus_1_icon.png", std::to_string(product->getRewardNumber())),
            place);
    ui::put(background_, format("ShopIconLayer/item_icon_%d.png", item), readingPlace(background_, 0.51f, 0.52f));
    addPriceButton(productIndex, 75);
}

void ShopTableCell::buildVideo() {
    addBackground("BuyCoinBackLayer/item_back.png");
    ui::put(background_, "BuyCoinLayer/video_icon.png", readingPlace(background_, 0.125f, 0.52f));
    shop::putText(background_, localized("BuyCoinLayer/video_title_{}.png"), readingPlace(background_, 0.23f, 0.68f));
    shop::putText(background_, localized("BuyCoinLayer/video_content_{}.png"), readingPlace(background_, 0.23f, 0.35f));

    // Made with an empty callback, since addButton sets the real one.
    MenuItem* watch = ui::captionedButton(
        {"BuyCoinLayer/watch_button_on.png", "BuyCoinLayer/watch_button_down.png"},
        {localized("BuyCoinLayer/watch_content_on_{}.png"), localized("BuyCoinLayer/watch_content_down_{}.png")},
        resNumber(3, 3), {});
    Sprite* badge =
        ui::put(watch, layerCode_ == ShopLayerCode::Map ? "MainMenuLayer/count.png" : "BoosterInLayer/count.png",
                resPoint({200, 95}, {350, 150}), 1);
    auto* one =
        KRLabelSpriteFrame::create("1", "FontBoosterCount/number_", "MainMenuLayer/Font/FontBoosterCount.pvr.ccz");
    one->setAnchorPoint(kAnchorCenter);
    ui::put(badge, one, badge->getContentCenter());

    addButton(background_, watch, buttonPlace(75, 150), [this] {
        // The delegate hears of the video when showVideoAd returns true, so nothing waits on a
        // video that did not start.
        if (KRVideoAdHelper::showVideoAd()) delegate_->watchVideoCellClick();
    });
}

void ShopTableCell::buildMoreLess(ShopListState state) {
    Sprite* normal = moreLessPicture(state, 1);
    Sprite* pressed = moreLessPicture(state, kPressedScale);
    MenuItem* button = MenuItemSprite::create(normal, pressed, {});
    // Gives both pictures a common centre, so the smaller pressed one shrinks towards the middle
    // and not towards a corner.
    setCenterOfMenuItem(normal, pressed);
    button->setAnchorPoint({0, 0});
    button->setTag(toInt(state));
    // Passes the state the list has now, not the one to switch to. The menu goes on the cell
    // because this row has no background.
    addButton(this, button, {0, 0}, [this, state] { delegate_->showMoreLessCellClick(this, state); });
}

void ShopTableCell::addBackground(const char* frame) {
    background_ = ui::put(this, frame, {0, 0});
    // With its anchor in the corner, the background starts at the cell's origin.
    background_->setAnchorPoint({0, 0});
    background_->setFlipX(ui::isArabic());
}

void ShopTableCell::addPriceButton(int productIndex, float height) {
    // The empty callback is replaced in addButton. Of the height, the phone value alone varies
    // between callers, 78 for packs and 75 for coins; tablets use 150 for both.
    MenuItem* button = shop::priceButton(shop::productAt(productIndex), resNumber(-3, 0), std::nullopt, {});
    button->setTag(productIndex);
    addButton(background_, button, buttonPlace(height, 150),
              [this, productIndex] { delegate_->buyPackItemCellClick(this, productIndex); });
}

void ShopTableCell::addButton(Node* parent, MenuItem* button, Point position, std::function<void()> onPress) {
    button_ = button;
    button->setPosition(position);
    // Each button's press passes through this wrapper. The closing check comes first, so a press
    // during closing makes no sound and starts no purchase, video or switch.
    button->setCallback([this, onPress = std::move(onPress)](MenuItem*) {
        if (delegate_->isClosing()) return;
        playEffect(Sfx::Button);
        onPress();
    });
    ui::putMenu(parent, make<RowMenu>(button, delegate_));
}

void ShopTableCell::setCenterOfMenuItem(Node* normal, Node* pressed) {
    for (Node* picture : {normal, pressed}) {
        picture->setAnchorPoint(kAnchorCenter);
        // Both use the pressed picture's centre; taking each picture's own would set them apart if
        // their sizes differed.
        picture->setPosition(pressed->getContentCenter());
    }
}

Action* ShopTableCell::buttonOnAction() {
    return ui::breathing();
}
