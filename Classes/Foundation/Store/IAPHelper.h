#pragma once

#include "Foundation/Store/IAPProduct.h"

/// The shops' way to the store. Its answers come later, as the notifications of IAPCallback.h.
class IAPHelper {
public:
    static IAPHelper* sharedIAPHelper();

    /// In the order of the configuration, where a product's index is its flag.
    const engine::Vector<IAPProduct>& getAllProducts();
    /// Null when there is none.
    IAPProduct* getProduct(const std::string& id);

    /// Does nothing while a request runs.
    void requestAllLocalizedPrice();
    /// Ignores null.
    void purchaseProduct(IAPProduct* product);
    /// Every product is consumable, so there is nothing to restore.
    void restorePurchased() {}

    /// The screen that the next purchase is made from, for analytics; empty for none.
    const std::string& getFromWhere() const { return fromWhere_; }
    void setFromWhere(std::string value) { fromWhere_ = std::move(value); }

    bool getIsUseSystemPurchaseUI() const { return isUseSystemPurchaseUI_; }
    void setUseSystemPurchaseUI(bool value) { isUseSystemPurchaseUI_ = value; }
    bool getDidUpdateLocalizedPrice() const { return didUpdateLocalizedPrice_; }
    void setDidUpdateLocalizedPrice(bool value) { didUpdateLocalizedPrice_ = value; }
    bool getIsRequestingLocalizedPrice() const { return isRequestingLocalizedPrice_; }
    void setIsRequestingLocalizedPrice(bool value) { isRequestingLocalizedPrice_ = value; }

private:
    engine::Vector<IAPProduct> products_;
    std::string fromWhere_;
    bool isUseSystemPurchaseUI_ = true;
    bool didUpdateLocalizedPrice_ = false;
    bool isRequestingLocalizedPrice_ = false;
};
