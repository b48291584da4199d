/*
 * Builds the alert that shows what was bought, and reports the product's flag when the player
 * leaves it. The flag, stored by init, decides both the icon and the size of the light behind it,
 * so it has to be set before the panel is filled. The buttons are disabled until didShow, and
 * their enabled state also guards the back key. Both buttons and that key end in close, which
 * locks the buttons, tells the delegate and then dismisses the alert.
 */
#include "Dialogs/Shop/PurchaseSuccessAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/PurchaseFlights.h"
#include "Dialogs/Shop/ShopRows.h"
#include "Dialogs/Shop/ShopWidgets.h"
#include "Foundation/GameCodes.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPProductCfg.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

void addMessage(Node* panel) {
    const float line = resNumber(225, 375);
    // The first value is the default and the listed languages replace it. Russian starts further
    // left, at 100 instead of 120 on a phone; Arabic puts the mark at 607, with the text at 542 to
    // its left.
    const float checkX =
        byLanguage(resNumber(120, 225), {{Russian, resNumber(100, 150)}, {Arabic, resNumber(607, 1021)}});
    const float textX =
        byLanguage(resNumber(185, 338), {{Russian, resNumber(150, 230)}, {Arabic, resNumber(542, 908)}});
    ui::put(panel, "PurchaseSuccessLayer/back.png", {panel->getContentCenter().x, line});
    ui::put(panel, "PurchaseSuccessLayer/check.png", {checkX, line});
    shop::putText(panel, localized("PurchaseSuccessLayer/content_{}.png"), {textX, line});
}

} // namespace

PurchaseSuccessAlert* PurchaseSuccessAlert::create(int productFlag) {
    return engine::create<PurchaseSuccessAlert>([&](PurchaseSuccessAlert& alert) { return alert.init(productFlag); });
}

bool PurchaseSuccessAlert::init(int productFlag) {
    if (!KRAlertBase::init()) return false;
    productFlag_ = productFlag;
    // Comes before the panel, whose texture is taken from art_.
    loadResources();

    Node* panel = ui::put(contentNode_, ui::panel(art_.texture(shop::kSmallPanel)), {0, 0}, 1);
    ui::addTitlePlate(panel, localized("PurchaseSuccessLayer/title_{}.png"), resPoint({360, 590}, {598, 1013}), 1);
    addProduct(panel);
    addMessage(panel);
    addButtons(panel);
    return true;
}

void PurchaseSuccessAlert::loadResources() {
    art_.addSheet("AlertLayer/PurchaseSuccessLayer.plist");
    art_.addSheet(shop::kIconSheet);
    art_.addArmature(PurchaseFlights::kArmatureFile);
}

std::string PurchaseSuccessAlert::getIconName() const {
    // Both numbers count from 1. FirstCoins itself gives item 1, and FirstPack + 2 gives pack 3. A
    // flag below FirstPack leaves pack under 1 and so gets an item icon.
    const int item = productFlag_ - toInt(ProductFlag::FirstCoins) + 1;
    const int pack = productFlag_ - toInt(ProductFlag::FirstPack) + 1;
    if (item < 1 || pack > ShopRow::kPackCount) return {};
    return pack >= 1 ? format("ShopIconLayer/pack_icon_%d.png", pack) : format("ShopIconLayer/item_icon_%d.png", item);
}

float PurchaseSuccessAlert::getLightScale() const {
    // The steps go by the flag itself: 4 gives 0.6, 5 gives 0.7, 9 gives 0.9 and 11 gives 1.
    if (productFlag_ <= 4) return 0.6f;
    if (productFlag_ <= 8) return 0.7f;
    return productFlag_ <= 10 ? 0.9f : 1;
}

void PurchaseSuccessAlert::addProduct(Node* panel) {
    const std::string icon = getIconName();
    // Without an icon the light is left out as well; the message and the buttons still appear.
    if (icon.empty()) return;
    const Point place{panel->getContentCenter().x, resNumber(400, 670)};
    Sprite* light = ui::put(panel, "PurchaseSuccessLayer/light_1.png", place);
    light->setScale(getLightScale());
    light->runAction(ui::spinning(8));
    ui::put(panel, icon, place);
}

void PurchaseSuccessAlert::addButtons(Node* panel) {
    buttons_ = ui::putMenu(panel, Menu::create(), 1);
    buttons_->setTouchPriority(alertTouchPriority() - 1);
    buttons_->setEnabled(false);

    const auto onPress = [this](MenuItem*) { close(); };
    ui::put(buttons_, ui::okButton(onPress), {panel->getContentCenter().x, resNumber(106, 175)});
    buttons_->addChild(ui::closeButton(panel, onPress));
}

void PurchaseSuccessAlert::didShow() {
    KRAlertBase::didShow();
    buttons_->setEnabled(true);
}

bool PurchaseSuccessAlert::keyBackPressed() {
    // False while the alert is still appearing and again after close, so the key cannot close it
    // early or twice.
    if (!buttons_->isEnabled()) return false;
    close();
    return true;
}

void PurchaseSuccessAlert::close() {
    playEffect(Sfx::Button);
    // Locked before the delegate is called, so a further press cannot report the same product
    // again.
    buttons_->setEnabled(false);
    if (getDelegate()) getDelegate()->alertBaseDidPressMenuItem(this, productFlag_);
    dismiss();
}
