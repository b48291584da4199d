/*
 * Holds one product for each configured entry, built on first use, and passes price and purchase
 * requests to the Java side.
 */
#include "Foundation/Store/IAPHelper.h"

#include "Foundation/Store/IAPConfig.h"
#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/Services/KRUmengHelper.h"

using namespace korvane;

// Created on first use and never destroyed.
IAPHelper* IAPHelper::sharedIAPHelper() {
    static auto* const helper = new IAPHelper;
    return helper;
}

const engine::Vector<IAPProduct>& IAPHelper::getAllProducts() {
    if (products_.empty()) {
        for (IAPProductCfg* cfg : IAPConfig::sharedIAPConfig()->getAllProductCfgs()) {
            products_.push_back(IAPProduct::create(cfg));
        }
    }
    return products_;
}

IAPProduct* IAPHelper::getProduct(const std::string& id) {
    // getAllProducts fills products_ before the search, so the comparison with its end is valid.
    const auto found = std::ranges::find(getAllProducts(), id, &IAPProduct::getProductId);
    return id.empty() || found == products_.end() ? nullptr : found->get();
}

void IAPHelper::requestAllLocalizedPrice() {
    // Sets the flag and tests its old value in one step; IAPCallback clears it on success and on
    // failure, which allows the next request.
    if (!std::exchange(isRequestingLocalizedPrice_, true)) KRJniRequestLocalizedPrice();
}

void IAPHelper::purchaseProduct(IAPProduct* product) {
    if (!product) return;
    KRUmengHelper::event("InAppPurchase", {{"IAP", "Start"}});
    KRJniPurchaseProduct(product);
}
