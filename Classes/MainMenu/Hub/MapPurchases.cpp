/*
 * Takes a purchase from the store's report to its show on the map. Lives update the open shop or
 * the scene at once, while other goods are queued, confirmed by a dialog and then flown to the top
 * bar and the shop button. The queue bridges the time until the scene is loaded.
 */
#include "MainMenu/Hub/MapPurchases.h"

#include "Dialogs/Common/OpenDialog.h"
#include "Dialogs/Common/PurchaseFlights.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/BuyLivesAlert.h"
#include "Dialogs/TopBar/MainTopLayer.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/IAPProduct.h"
#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/MainMenuLayer.h"

using namespace engine;
using namespace korvane;

void MapPurchases::didPurchase(const IAPProduct* product) {
    if (product) {
        showPurchase(product->getProductFlag());
        const IAPProductCfg* cfg = product->getProductCfg();
        if (cfg && cfg->getIsRemoveAd()) KRAdController::dismissBannerAd();
    }
    // Saves in every case, also when the product is null.
    DataSource::saveDataSource();
}

void MapPurchases::showPurchase(ProductFlag product) {
    auto* livesShop = ui::openDialog<BuyLivesAlert>(scene_);
    if (product == ProductFlag::FiveLives) {
        if (livesShop) livesShop->doActionWhenBuyLives();
        // Zeroed before the scene reacts, so that doActionForBuyLives runs with the new value.
        gameUser().setRefreshTime(0);
        scene_.doActionForBuyLives();
    } else if (product == ProductFlag::UnlimitedLives) {
        if (livesShop) livesShop->refreshTitleSprite();
    } else if (product != ProductFlag::None) {
        if (auto* coinShop = ui::openDialog<BuyCoinAlert>(scene_)) coinShop->closeAlertAction();
        // Every purchase of this kind passes through the queue. On a loaded map it is emptied at
        // once; before that, entries wait for a call of showWaitingPurchases.
        waiting_.push_back(product);
        if (scene_.isLoaded()) showWaitingPurchases();
    }
}

void MapPurchases::showWaitingPurchases() {
    // The list is taken out before the loop, so each entry is confirmed once, and a purchase that
    // arrives meanwhile goes into a fresh list without disturbing the iteration.
    for (const ProductFlag product : std::exchange(waiting_, {})) {
        // Loaded ahead of the dialog, because its button leads to the flight.
        art_.addArmature(PurchaseFlights::kArmatureFile);
        scene_.getDialogs().showPurchaseSuccessAlert(product);
    }
}

void MapPurchases::doPurchaseArmature(ProductFlag product) {
    MainTopLayer* topBar = scene_.getTopBar();
    MapButtons* buttons = scene_.getButtons();
    // Without a top bar there is nowhere for coins and lives to land, so nothing flies.
    if (!topBar) return;

    const PurchaseFlights flights{
        .coinTarget = topBar->getCoinPoint(),
        .lifeTarget = topBar->getLifePoint(),
        .boosterTarget = [buttons](const ShopPackBonusCfg&) { return buttons->getShopPoint(); },
        .coinScales = {1, 1.2f, 0.8f},
        .boosterSpacing = resNumber(125, 250),
        .longRowIndent = resNumber(200, 400),
        .boostersDip = true,
        .coinLanded =
            [this, topBar](int payBack, bool isLast) {
                if (isLast) scene_.setBackKeyEnabled(true);
                topBar->refreshCoinWithPayCoin(payBack);
            },
        .lifeLanded =
            [topBar, buttons] {
                topBar->refreshLifeWithPay();
                buttons->pulseShopButton();
            },
        .boosterLanded = [buttons](const ShopPackBonusCfg&) { buttons->pulseShopButton(); },
    };
    flights.launch(&scene_, product);
}
