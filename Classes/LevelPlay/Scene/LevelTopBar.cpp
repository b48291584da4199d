/*
 * Swaps the score title at the top of the level for a bar with coins and lives, and leads
 * purchases through it. While bar_ is null the title has the place; the two slide in opposite
 * directions. A bought pack goes from didPurchase to the success dialog, whose button comes back
 * through LevelReports to doPurchaseArmature, and the last coin to land may send the bar away. The
 * bar can go between these steps, so each tests it anew.
 */
#include "LevelPlay/Scene/LevelTopBar.h"

#include "Dialogs/Common/PurchaseFlights.h"
#include "Dialogs/Common/SharedDialogs.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/BeginBubbleAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/Shop/PurchaseSuccessAlert.h"
#include "Dialogs/TopBar/MainTopLayer.h"
#include "Foundation/Config/ShopPack.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Hud/ScoreTitleLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr float kSlideSeconds = 1;

Point topMiddle(float aboveTop) {
    return {winSize().width / 2, winSize().height + aboveTop};
}

// Negative, so that the bar's top edge, where its anchor lies, rests a little below the top of the
// window.
float restingOffset() {
    return -resNumber(15, 20);
}

} // namespace

void LevelTopBar::reset() {
    ui::removeDialog(std::exchange(bar_, nullptr));
    // An attempt can end while bought coins are still being counted up; clearing both keeps that
    // count out of the next one.
    gameUser().setIsCoinPayBack(false);
    gameUser().setCoinPayBack(0);
}

void LevelTopBar::update(float dt) {
    if (bar_) bar_->update(dt);
}

void LevelTopBar::addBar(float aboveTop, int zOrder) {
    bar_ = MainTopLayer::createWithStarFlagDelegate(false, this);
    bar_->setAnchorPoint({0.5f, 1});
    ui::put(&scene_.layer, bar_.get(), topMiddle(aboveTop), zOrder);
}

// Needs the title to be built. Stopping its actions first keeps an earlier slide from pulling the
// other way. In a window 960 high, a title of 100 moves to 960 to be seen and to 1060 to be
// hidden.
void LevelTopBar::slideTitle(bool intoView) {
    Node& title = *scene_.title;
    title.stopAllActions();
    const float top = winSize().height + (intoView ? 0 : title.getContentSize().height);
    title.runAction(sineOut(moveTo(kSlideSeconds, {0, top})));
}

void LevelTopBar::initMainTopLayer() {
    if (!bar_) addBar(resNumber(140, 250), level_z::kBars);
    // A bar on its way out is used again. This also cancels the release that removeMainTopLayer
    // put at the end of its slide, which would otherwise take the bar away once it is back.
    bar_->stopAllActions();
    bar_->setEnable(true);
    bar_->runAction(sineOut(moveTo(kSlideSeconds, topMiddle(restingOffset()))));
    slideTitle(false);
}

// Builds a new bar in its resting place, without a slide, with the z order and touch priority of a
// dialog, so that it can be used while dialogs are open.
void LevelTopBar::reAddMainTopLayer() {
    ui::removeDialog(bar_);
    addBar(restingOffset(), AlertInfoBase::kZOrder);
    bar_->setTouchPriority(AlertInfoBase::kTouchPriority);
    slideTitle(false);
}

void LevelTopBar::removeMainTopLayer() {
    if (!bar_) return;
    bar_->stopAllActions();
    // Takes no more touches from here on, though bar_ stays set until the slide has ended.
    bar_->setEnable(false);
    bar_->runAction(
        sequence(moveTo(kSlideSeconds, topMiddle(resNumber(140, 400))), call([this] { releaseMainTopLayer(); })));
    slideTitle(true);
}

void LevelTopBar::releaseMainTopLayer() {
    if (!bar_) return;
    // The field is cleared along with the removal, so that the next initMainTopLayer builds a new
    // bar.
    ui::removeDialog(std::exchange(bar_, nullptr));
    slideTitle(true);
}

void LevelTopBar::menuClickedMenuItem(Item item) {
    playEffect(Sfx::Button);
    if (item == Item::Lives) {
        scene_.dialogs.addLiftCoinAction();
    } else {
        scene_.dialogs.showBuyCoinAlert("FromGameLayer");
    }
}

// The result dialog is asked first, then the start dialog; with neither open no coins are tied up
// in chosen boosters.
int LevelTopBar::getBeginBoostsCoins() {
    if (const auto* result = ui::openDialog<GameOverLayer>(scene_.layer)) return result->getBoostsCoin();
    const auto* start = ui::openDialog<BeginBubbleAlert>(scene_.layer);
    return start ? start->getBoostsCoin() : 0;
}

void LevelTopBar::didPurchase(const IAPProduct& product) {
    const ProductFlag flag = product.getProductFlag();
    if (flag == ProductFlag::FiveLives) {
        if (bar_) bar_->doActionForBuyLives();
    } else if (flag == ProductFlag::UnlimitedLives) {
        if (auto* shop = ui::openDialog<BuyLivesAlert>(scene_.layer)) shop->refreshTitleSprite();
    } else if (flag != ProductFlag::None) {
        ui::closeIfOpen<BuyCoinAlert>(scene_.layer);
        showPurchaseSuccessAlert(flag);
    }
    // Comes last because showPurchaseSuccessAlert replaces the bar, and it is the new one that
    // must show the coins.
    if (bar_) bar_->refreshCoinLabel();
}

void LevelTopBar::showPurchaseSuccessAlert(ProductFlag product) {
    reAddMainTopLayer();
    // Loaded now, ahead of the flights that the dialog's button starts. The reports are the
    // dialog's delegate, which is how that press finds its way to doPurchaseArmature.
    scene_.art.addArmature(PurchaseFlights::kArmatureFile);
    ui::showKitDialog(scene_.layer, &scene_.reports, PurchaseSuccessAlert::create(toInt(product)),
                      KRAlertAnimation::Pop);
    if (auto* offer = ui::openDialog<OutOfBubbleLayer>(scene_.layer)) offer->hideCoinLayer();
}

void LevelTopBar::doPurchaseArmature(ProductFlag product) {
    // A win may have taken the bar away behind the dialog; the pay-back and the badges must still catch up.
    const Point aboveWindow = topMiddle(resNumber(140, 250));
    const PurchaseFlights flights{
        .coinTarget = bar_ ? bar_->getCoinPoint() : aboveWindow,
        .lifeTarget = bar_ ? bar_->getLifePoint() : aboveWindow,
        .boosterTarget =
            [this](const ShopPackBonusCfg& bonus) { return scene_.bar->getBoosterPointWithID(bonus.getBoostType()); },
        .coinScales = {1.1f, 1.3f, 1},
        .boosterSpacing = resNumber(150, 300),
        .longRowIndent = resNumber(225, 450),
        .coinLanded = [this](int payBack, bool isLast) { purchaseCoinFlyEnd(payBack, isLast); },
        .lifeLanded =
            [this] {
                // Tested when a life lands, not at launch, as the bar may have gone during the
                // flight.
                if (bar_) bar_->refreshLifeWithPay();
            },
        .boosterLanded = [this](const ShopPackBonusCfg& bonus) { playPropEffect(bonus); },
    };
    flights.launch(&scene_.layer, product);
}

// Each coin updates the bar, but only the last one goes further: of three, the first two just
// refresh the label. The back key has been off since the success dialog's button was pressed.
void LevelTopBar::purchaseCoinFlyEnd(int payBack, bool isLast) {
    if (bar_) bar_->refreshCoinWithPayCoin(payBack);
    if (!isLast) return;
    scene_.layer.setBackKeyEnabled(true);
    if (!ui::isOpen<AlertInfoBase, PurchaseSuccessAlert>(scene_.layer)) removeMainTopLayer();
}

void LevelTopBar::playPropEffect(const ShopPackBonusCfg& bonus) {
    const BoostType boost = bonus.getBoostType();
    // A booster that the running level does not have yet shows nothing on the bar: one unlocked at
    // 20 is skipped in level 12 and played in level 20.
    if (scene_.layer.getCurrentLevel() < gameUser().getPropWithID(boost)->getUnlockLevel()) return;
    scene_.bar->playPackBack(boost);
    scene_.bar->buyActionCallBack(boost, bonus.getCount());
}
