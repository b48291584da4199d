#pragma once

#include <array>
#include <string>

#include "engine/core/Values.h"

/// What a product grants. The coin products and the packs are ranges that start at the named values.
enum class ProductFlag { None = -1, FiveLives = 0, UnlimitedLives = 1, FirstCoins = 2, LastCoins = 7, FirstPack = 8 };

enum class IAPPriceLocale { Yuan = 0, Dollar = 1, SaleOriginYuan = 2, SaleOriginDollar = 3 };

/// One entry of the configuration's product table. Texts that are not set are empty.
class IAPProductCfg : public engine::Object {
public:
    static IAPProductCfg* create() { return engine::make<IAPProductCfg>(); }

    const std::string& getProductId() const { return productId_; }
    void setProductId(std::string value) { productId_ = std::move(value); }
    ProductFlag getProductFlag() const { return productFlag_; }
    void setProductFlag(ProductFlag value) { productFlag_ = value; }
    /// Coins, or the lives of the lives product.
    int getRewardNumber() const { return rewardNumber_; }
    void setRewardNumber(int value) { rewardNumber_ = value; }
    const std::string& getUmengEventId() const { return umengEventId_; }
    void setUmengEventId(std::string value) { umengEventId_ = std::move(value); }
    bool getIsConsumable() const { return isConsumable_; }
    void setIsConsumable(bool value) { isConsumable_ = value; }
    bool getIsRemoveAd() const { return isRemoveAd_; }
    void setIsRemoveAd(bool value) { isRemoveAd_ = value; }
    const std::string& getServiceId() const { return serviceId_; }
    void setServiceId(std::string value) { serviceId_ = std::move(value); }
    const std::string& getAppSecret() const { return appSecret_; }
    void setAppSecret(std::string value) { appSecret_ = std::move(value); }
    const std::string& getProductName() const { return productName_; }
    void setProductName(std::string value) { productName_ = std::move(value); }

    float getPrice(IAPPriceLocale locale) const { return prices_.at(static_cast<int>(locale)); }
    void setPrice(float price, IAPPriceLocale locale) { prices_.at(static_cast<int>(locale)) = price; }
    /// With the currency sign and two decimals.
    std::string getPriceString(IAPPriceLocale locale) const;

private:
    std::string productId_;
    ProductFlag productFlag_ = ProductFlag::FiveLives;
    int rewardNumber_ = 0;
    std::string umengEventId_;
    bool isConsumable_ = true;
    bool isRemoveAd_ = false;
    std::string serviceId_;
    std::string appSecret_;
    std::string productName_;
    std::array<float, 4> prices_{};
};
