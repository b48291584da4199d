/*
 * Sells packs of one booster for coins. Init builds a panel with an emblem, a description and
 * three rows, each with a price button, and slides it in. A press ends in buyButtonCallBack, which
 * either asks the scene for coins and stays open, or takes the price, adds the pieces, saves,
 * sends the pack size and closes. boostID_ picks the pictures, the prices and the analytics event,
 * so it is set before anything is built. closing_ is raised once and blocks further purchases and
 * a second close.
 */
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"

#include "Dialogs/Boosters/BoosterNames.h"
#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRUmengHelper.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr int kRibbonZ = 1;
constexpr int kMenuZ = 2;
constexpr int kPackSizes[] = {1, 3, 9};

struct Ware {
    BoostType id;
    const char* rowIcon;
    const char* event;
};

// The first row doubles as the fallback of wareOf, so moving it changes what an unlisted booster
// is shown and reported as.
constexpr Ware kWares[] = {{BoostType::Color, "color", "PropBuyColorBubble"},
                           {BoostType::Fire, "fire", "PropBuyFireBubble"},
                           {BoostType::Lightning, "light", "PropBuyLightningBubble"},
                           {BoostType::MagicBall, "magical", "PropBuyMagicBubble"}};

/// Any other booster passes for the first.
const Ware& wareOf(BoostType id) {
    const Ware* ware = std::ranges::find(kWares, id, &Ware::id);
    return ware == std::end(kWares) ? kWares[0] : *ware;
}

// Called once for each state of a button, because each state needs its own node. The label is
// anchored at its left edge, so a longer price grows to the right and its start stays put.
Node* pricedPlate(const char* plateFrame, const char* fontPrefix, int price) {
    Sprite* plate = ui::picture(plateFrame);
    auto* label = KRLabelSpriteFrame::create(std::to_string(price), fontPrefix, "MainMenuLayer/MoneyFont.pvr.ccz");
    label->setAnchorPoint({0, 0.5f});
    ui::put(plate, label, {resNumber(115, 200), plate->getContentCenter().y + resNumber(4, 8)});
    return plate;
}

float descriptionScale() {
    if (KRResolutionHelper::sharedResolutionHelper()->getResolutionType() >= kResSmallTablet) {
        return byLanguage(0.8f, {{Spanish, 0.9f}, {Russian, 0.9f}});
    }
    return byLanguage(0.8f, {{Spanish, 1.0f}, {Russian, 1.0f}, {French, 1.0f}});
}

} // namespace

NewBuyBoosterAlert* NewBuyBoosterAlert::createWithDelegateBoostID(AlertInfoDelegate* delegate, BoostType id,
                                                                  int level) {
    return engine::create<NewBuyBoosterAlert>(&NewBuyBoosterAlert::initWithDelegateBoostID, delegate, id, level);
}

bool NewBuyBoosterAlert::initWithDelegateBoostID(AlertInfoDelegate* delegate, BoostType id, int level) {
    if (!initWithDelegate(delegate)) return false;
    // Both members must be set before initAlert, which reads the booster for its title, icons,
    // text and prices.
    boostID_ = id;
    level_ = level;
    // The back key stays off while the panel slides in; the callback given to dropIn turns it on.
    setLayerKeyPadEnabled(false);
    setShowShadowLayer(true);
    initAlert();
    ui::fadeShadowIn(getShadowLayer());
    playEffect(Sfx::AlertShow);
    return true;
}

void NewBuyBoosterAlert::showInNode(Node* node, bool animated) {
    LevelAlert::showInNode(node, animated);
    // Reported on showing and not in init, and only for a booster that has an item id.
    if (!gameUser().getPropWithID(boostID_)->getItemID().empty()) report("Display");
}

void NewBuyBoosterAlert::initAlert() {
    art_.addSheet("AlertLayer/NewBuyBoosterLayer.plist");
    art_.addSheet("AlertLayer/BoostIconLayer.plist");
    art_.addSheet("MainMenuLayer/MoneyFont.plist");
    initPanel(largePanelFile(), kMenuZ);

    auto* close = ui::closeButton(getPanel(), [this](MenuItem*) {
        // The button does nothing while the coin shop is open, so the dialog cannot close
        // underneath it.
        if (!scene_->whetherHaveBuyCoin()) closeAlertAction();
    });
    panelMenu_->addChild(close);
    ui::popIn(close, 0.15f);

    initContent();
    ui::dropIn(getPanel(), -resNumber(30, 55), [this] { setLayerKeyPadEnabled(true); });
}

void NewBuyBoosterAlert::initContent() {
    addRibbon(getTitleSpriteFrameName(), resNumber(5, 10), kRibbonZ);
    // An empty node holds the light, the star and the icon, so that one scale shrinks all three
    // together.
    Node* emblem = ui::put(getPanel(), Node::create(), centered(680, 1163));
    emblem->setScale(0.7f);
    ui::putCentered(emblem, "BoostIconLayer/light.png");
    ui::putCentered(emblem, "BoostIconLayer/star.png");
    ui::putCentered(emblem, getIconSpriteFrameName());
    ui::put(getPanel(), createDescription(), centered(530, 906));
    initBuyItems();
}

Node* NewBuyBoosterAlert::createDescription() {
    const std::string text = boosterDescription(boostID_);
    // Arabic text gets its own kind of label and returns early, so the bitmap font's texture is
    // loaded only for the other languages.
    if (ui::isArabic()) return ui::arabicLabel(text, resNumber(40, 96));
    art_.texture(ui::fontTexture(ui::missionsFont()));
    Node* label = ui::bitmapLabel(text, ui::missionsFont(), resNumber(713, 1400));
    label->setScale(descriptionScale());
    return label;
}

void NewBuyBoosterAlert::initBuyItems() {
    for (int index = 0; index < std::ssize(kPackSizes); ++index) {
        const int pieces = getPropNumberWithIndex(index + 1);
        // Rows go downwards from the first: on a phone they stand at heights 402, 262 and 122.
        Sprite* row = ui::put(getPanel(), "NewBuyBoosterLayer/item_bg.png",
                              centered(402, 687) - Point{0, static_cast<float>(index) * resNumber(140, 240)});
        // Offsets count from the middle of the row and change sign for Arabic, which mirrors it:
        // on a phone the icon moves from -222 to 222 and the button from 152 to -152.
        const auto along = [row](float phone, float tablet) {
            return row->getContentCenter() + Point{resNumber(phone, tablet) * (ui::isArabic() ? -1.0f : 1.0f), 0};
        };
        ui::put(row, getItemIconSpriteFrameName(), along(-222, -380));
        ui::put(row, getItemNumberSpriteFrameName(index), along(-100, -171));

        const int price = getPriceWithNumber(pieces);
        auto* buy = ui::button(pricedPlate("NewBuyBoosterLayer/buy_button_on.png", "MoneyFonts/Alharf_", price),
                               pricedPlate("NewBuyBoosterLayer/buy_button_down.png", "MoneyFonts/Alharf_small_", price),
                               [this, pieces](MenuItem*) { buyButtonCallBack(pieces); });
        // Tags count from 1, as getPropNumberWithIndex expects, while index counts from 0.
        buy->setTag(index + 1);
        // Each row has a menu of its own, so turning off panelMenu_ does not reach the buy
        // buttons; closeAlertAction goes through this list for them.
        itemMenus_.push_back(ui::putMenu(row, AlertInfoMenu::create()));
        ui::put(itemMenus_.back(), buy, along(152, 260));
        // The buttons pop up one after another, after 0.15, 0.20 and 0.25 seconds, and breathe
        // only when the pop is over. The action runs on the button itself, so the captured pointer
        // is valid whenever the call fires.
        buy->runAction(actions::sequence(actions::delay(0.15f + 0.05f * static_cast<float>(index)), ui::pop(),
                                         actions::call([buy] { doBuyButtonAction(*buy); })));
    }
}

int NewBuyBoosterAlert::getPropNumberWithIndex(int tag) {
    // The range check keeps the array index within bounds: tag 3 reads entry 2 and gives 9, while
    // 0 or 4 gives 1.
    return tag >= 1 && tag <= std::ssize(kPackSizes) ? kPackSizes[tag - 1] : kPackSizes[0];
}

std::string NewBuyBoosterAlert::getItemNumberSpriteFrameName(int index) {
    // Index 1 becomes tag 2, which stands for 3 pieces, so the frame is x3.png.
    return "NewBuyBoosterLayer/x" + std::to_string(getPropNumberWithIndex(index + 1)) + ".png";
}

void NewBuyBoosterAlert::doBuyButtonAction(MenuItem& button) {
    button.runAction(ui::breathing());
}

std::string NewBuyBoosterAlert::getTitleSpriteFrameName() const {
    // The title's number is the distance from Color in the enum, plus 1. It goes through wareOf,
    // so an unlisted booster gets number 1.
    const int number = toInt(wareOf(boostID_).id) - toInt(BoostType::Color) + 1;
    return localized("NewBuyBoosterLayer/name_" + std::to_string(number) + "_{}.png");
}

std::string NewBuyBoosterAlert::getIconSpriteFrameName() const {
    return "BoostIconLayer/" + inLevelBoosterArtName(boostID_) + "_icon.png";
}

std::string NewBuyBoosterAlert::getItemIconSpriteFrameName() const {
    return std::string("NewBuyBoosterLayer/") + wareOf(boostID_).rowIcon + "_icon.png";
}

std::string NewBuyBoosterAlert::getContentSpriteFrameName() const {
    return localized("BoostIconLayer/" + inLevelBoosterArtName(boostID_) + "_content_{}.png");
}

int NewBuyBoosterAlert::getPriceWithNumber(int pieces) const {
    // The price is for the whole pack, not for one piece.
    return gameUser().getPropWithID(boostID_)->getPrice(pieces);
}

void NewBuyBoosterAlert::buyButtonCallBack(int pieces) {
    // The buttons stay live under the coin shop.
    if (closing_ || scene_->whetherHaveBuyCoin()) return;
    const int price = getPriceWithNumber(pieces);
    // A balance equal to the price is enough. Nothing has been changed at this point, so the
    // player can press again after getting coins.
    if (gameUser().getCoin() < price) {
        send(toInt(Code::NeedCoins));
        return;
    }

    Prop* stock = gameUser().getPropWithID(boostID_);
    // Payment and goods both change before the save, so the saved data holds the two together.
    gameUser().useCoin(price);
    stock->addCount(pieces);
    DataSource::saveDataSource();

    report("BuyX" + std::to_string(pieces));
    // Analytics take the price of one piece, in whole coins: 100 for a pack of 3 is reported as
    // 33.
    const int unitPrice = price / pieces;
    if (!stock->getItemID().empty()) KRUmengHelper::buy(stock->getItemID(), static_cast<float>(unitPrice), pieces);
    // Pack sizes are 1, 3 and 9, so none of them can be mistaken for NeedCoins, which is 0.
    send(pieces);
    closeAlertAction();
}

void NewBuyBoosterAlert::closeAlertAction(Object*) {
    // The exchange returns the old value, so the first call goes on and later ones stop here.
    if (std::exchange(closing_, true)) return;
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    panelMenu_->setTouchEnabled(false);
    for (const auto& menu : itemMenus_) menu->setTouchEnabled(false);
    // Clears whatever still runs on the panel, so that no earlier movement works against the slide
    // out.
    getPanel()->stopAllActions();
    ui::liftOut(getPanel(), -resNumber(0, 55), [this] { dismiss(); });
    ui::fadeShadowOut(getShadowLayer(), 0.4f);
}

void NewBuyBoosterAlert::report(const std::string& action) const {
    // The booster picks the event, the action is the key and the level the value. Level 12 is
    // written Level12 here, without the underscore that levelName puts in.
    KRUmengHelper::event(wareOf(boostID_).event, {{action, "Level" + std::to_string(level_)}});
}
