#pragma once

#include "Foundation/Store/IAPProductCfg.h"
#include "Foundation/Store/IAPPurchasedInfo.h"

/// Something that the store sells, or one purchase of it. Without a configuration its numbers are 0, its texts empty
/// and its flag None.
class IAPProduct : public SavedRecord {
public:
    static IAPProduct* create(IAPProductCfg* cfg = nullptr);
    /// The same product at the same price, without the purchase.
    engine::RefPtr<IAPProduct> copyProduct() const;

    const std::string& getProductId() const { return productId_; }
    void setProductId(std::string value) { productId_ = std::move(value); }
    /// Found by the product id, unless one was set.
    IAPProductCfg* getProductCfg() const;
    /// Also takes its product id.
    void setProductCfg(IAPProductCfg* cfg);
    IAPPurchasedInfo* getPurchasedInfo() const { return purchasedInfo_; }
    void setPurchasedInfo(IAPPurchasedInfo* value) { purchasedInfo_ = value; }

    ProductFlag getProductFlag() const;
    int getRewardNumber() const;
    std::string getUmengEventId() const;
    bool getIsConsumable() const;
    bool isLivesPackage() const { return getProductFlag() == ProductFlag::FiveLives; }
    bool isUnlimitedLifePackage() const { return getProductFlag() == ProductFlag::UnlimitedLives; }
    /// Not true of the largest coin product.
    bool isCoinPackage() const;
    /// The pack's place in the configuration, from 0; negative for other products.
    int getShopPackIndex() const;
    /// "You got..." in the current language, for the three kinds above.
    std::string getRewardDescription() const;

    /// The price to show: the store's when it is known, else the configured one.
    std::string getPrice() const;
    const std::string& getLocalizedPrice() const { return localizedPrice_; }
    /// Drops zero cents.
    void setLocalizedPrice(std::string price);
    /// For analytics; the number is in dollars.
    std::string getReportPrice() const;
    float getReportPriceNumber() const;

    float getSaleOriginMulti() const { return 1; }
    std::string getSaleOriginPrice() const;
    void setSaleOriginPrice(std::string price) { saleOriginPrice_ = std::move(price); }
    std::string getLifeSaleOriginPrice() const;

private:
    void codeFields(Fields& fields) override;
    std::string configuredPrice(IAPPriceLocale locale) const;

    std::string productId_;
    std::string localizedPrice_;
    std::string saleOriginPrice_;
    engine::RefPtr<IAPProductCfg> cfg_;
    engine::RefPtr<IAPPurchasedInfo> purchasedInfo_ = engine::makeOwned<IAPPurchasedInfo>();
};
