/*
 * Receives the outcome of price requests, purchases and restores, updates the shared state, and
 * posts a notification for the screens. A purchase runs through a fixed order: check the product,
 * skip a transaction already rewarded, record, grant, save, and only then notify. Failures carry a
 * dictionary built by failureInfo, and purchase outcomes are also counted in analytics.
 */
#include "Foundation/Store/IAPCallback.h"

#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/Grant.h"
#include "Foundation/Store/IAPHelper.h"
#include "Foundation/Store/IAPInfo.h"
#include "Foundation/Store/StoreText.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;
using namespace korvane;

namespace {

// The names are found by position, so they must keep the order of IAPErrorCode: 11 gives
// ProductOwned. A negative code becomes a huge index in the cast and gets the fallback like one
// that is too high.
const char* nameOf(IAPErrorCode code) {
    constexpr const char* kNames[] = {"UserCancel",         "IAPDisable",     "InvalidProduct", "RequestFailed",
                                      "VerifyFailed",       "VerifyCancel",   "ServiceIniting", "InitFailed",
                                      "BillingUnavailable", "DeveloperError", "PurchaseError",  "ProductOwned",
                                      "ProductNotOwned"};
    const auto index = static_cast<std::size_t>(code);
    return index < std::size(kNames) ? kNames[index] : "Unknow";
}

Dictionary* failureInfo(IAPProduct* product, const char* message, IAPErrorCode code) {
    auto* info = Dictionary::create();
    info->set(kIAPUserInfoKeyProduct, product);
    if (message) info->setString(kIAPUserInfoKeyErrorMsg, message);
    info->set(kIAPUserInfoKeyErrorCode, KRNumber::create(toInt(code)));
    return info;
}

} // namespace

// The flags change before the notification, so a listener sees the new state and may request
// prices again at once.
void IAPCallback::didUpdateAllLocalizedPrice() {
    IAPHelper::sharedIAPHelper()->setDidUpdateLocalizedPrice(true);
    IAPHelper::sharedIAPHelper()->setIsRequestingLocalizedPrice(false);
    NotificationCenter::shared().post(kNotificationDidUpdateAllLocalizedPrice);
}

// Only the running request is cleared; prices marked as updated by an earlier success stay marked.
void IAPCallback::updateAllLocalizedPriceFailed(const char* message) {
    IAPHelper::sharedIAPHelper()->setIsRequestingLocalizedPrice(false);
    NotificationCenter::shared().post(kNotificationUpdateAllLocalizedPriceFailed,
                                      message ? String::create(message) : nullptr);
}

void IAPCallback::didPurchaseProduct(IAPProduct* product) {
    if (!product || !product->getProductCfg()) {
        return purchaseProductFailed(product, storeText("InvalidProduct").c_str(), IAPErrorCode::InvalidProduct);
    }
    IAPInfo* purchases = DataSource::sharedDataSource()->getIAPInfo();
    // A repeated answer for a rewarded transaction ends here, with no goods, save, notification or
    // event.
    if (purchases->isAlreadyGivenReward(product)) return;

    // The record and the goods go into the same save: a crash loses both or neither.
    purchases->addPurchasedProduct(product);
    grantProduct(*product);
    DataSource::saveDataSource();
    // Listeners run after the save, so what they show the player is already stored.
    NotificationCenter::shared().post(kNotificationDidPurchaseProduct, product);
    KRUmengHelper::event("InAppPurchase", {{"IAP", "Success"}});
}

// Every failure code is counted, the player's own cancelling included. A product that is null or
// has no configuration leaves out PayItems, but both events are still sent.
void IAPCallback::purchaseProductFailed(IAPProduct* product, const char* message, IAPErrorCode code) {
    NotificationCenter::shared().post(kNotificationPurchaseProductFailed, failureInfo(product, message, code));

    auto* attributes = Dictionary::create();
    if (product && product->getProductCfg()) {
        // A lives package has a fixed label; others use the reward number, so 500 gives
        // Pay_Coins500.
        attributes->setString(
            "PayItems", product->isLivesPackage() ? "Pay_5Lives" : format("Pay_Coins%d", product->getRewardNumber()));
    }
    attributes->setString("ErrorCode", nameOf(code));
    KRUmengHelper::event("PaidFailed", attributes);
    KRUmengHelper::event("InAppPurchase", {{"IAP", "Failed"}});
}

void IAPCallback::didRestorePurchased(Array* products) {
    NotificationCenter::shared().post(kNotificationDidRestorePurchased, products);
}

void IAPCallback::restorePurchasedFailed(const char* message, IAPErrorCode code) {
    NotificationCenter::shared().post(kNotificationRestorePurchasedFailed, failureInfo(nullptr, message, code));
}
