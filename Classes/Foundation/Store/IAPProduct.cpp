/*
 * Joins a configured product with what belongs to one purchase or to the store, such as the
 * localized price. Most getters go through getProductCfg and return an empty or zero value when it
 * finds none. Shown prices follow the store's text or the language, while reported prices follow
 * the distribution channel.
 */
#include "Foundation/Store/IAPProduct.h"

#include "Foundation/GameCodes.h"
#include "Foundation/Store/IAPConfig.h"
#include "Foundation/Store/StoreText.h"
#include "KRKit/Services/KRGameCommon.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr float kYuanPerDollar = 6;

bool showsYuan() {
    const KRLanguageType language = KRLanguageHelper::getCurrentLanguage();
    return language == KRLanguageType::Chinese || language == KRLanguageType::TraditionalChinese;
}

bool reportsDollars() {
    constexpr int kDollarChannels[] = {0, 1, 2, 21};
    return contains(kDollarChannels, KRGameCommon::getCurrentChannel());
}

} // namespace

IAPProduct* IAPProduct::create(IAPProductCfg* cfg) {
    auto* product = make<IAPProduct>();
    product->setProductCfg(cfg);
    return product;
}

// Purchase info and the sale's original price are not copied, so the copy starts without a
// transaction.
RefPtr<IAPProduct> IAPProduct::copyProduct() const {
    auto copy = makeOwned<IAPProduct>();
    copy->setProductCfg(getProductCfg());
    copy->localizedPrice_ = localizedPrice_;
    return copy;
}

// A product loaded from the save has only its id, so its configuration is looked up in the table;
// an id that is no longer there gives null.
IAPProductCfg* IAPProduct::getProductCfg() const {
    return cfg_ ? cfg_.get() : IAPConfig::sharedIAPConfig()->getProductCfg(productId_);
}

void IAPProduct::setProductCfg(IAPProductCfg* cfg) {
    cfg_ = cfg;
    productId_ = cfg ? cfg->getProductId() : "";
}

ProductFlag IAPProduct::getProductFlag() const {
    const auto* cfg = getProductCfg();
    return cfg ? cfg->getProductFlag() : ProductFlag::None;
}

int IAPProduct::getRewardNumber() const {
    const auto* cfg = getProductCfg();
    return cfg ? cfg->getRewardNumber() : 0;
}

std::string IAPProduct::getUmengEventId() const {
    const auto* cfg = getProductCfg();
    return cfg ? cfg->getUmengEventId() : "";
}

bool IAPProduct::getIsConsumable() const {
    const auto* cfg = getProductCfg();
    return cfg && cfg->getIsConsumable();
}

bool IAPProduct::isCoinPackage() const {
    // LastCoins itself lies outside the range.
    return getProductFlag() >= ProductFlag::FirstCoins && getProductFlag() < ProductFlag::LastCoins;
}

// Negative for flags below FirstPack; callers take a result of zero or more as a pack.
int IAPProduct::getShopPackIndex() const {
    return toInt(getProductFlag()) - toInt(ProductFlag::FirstPack);
}

std::string IAPProduct::getRewardDescription() const {
    if (isUnlimitedLifePackage()) return storeText("YouGot") + storeText("2HourUnlimitedLives");
    if (!isCoinPackage() && !isLivesPackage()) return "";
    return storeText("YouGot") + std::to_string(getRewardNumber()) + storeText(isCoinPackage() ? "Coins" : "Lives");
}

std::string IAPProduct::configuredPrice(IAPPriceLocale locale) const {
    const auto* cfg = getProductCfg();
    return cfg ? cfg->getPriceString(locale) : "";
}

std::string IAPProduct::getPrice() const {
    if (!localizedPrice_.empty()) return localizedPrice_;
    return configuredPrice(showsYuan() ? IAPPriceLocale::Yuan : IAPPriceLocale::Dollar);
}

void IAPProduct::setLocalizedPrice(std::string price) {
    const bool hasPointZeros = price.find(".00") != std::string::npos;
    // Cuts empty decimals at the very end: "$4.00" becomes "$4" and "4,00" becomes "4", while
    // "$4.99" and a price with the currency behind the digits stay whole.
    if (price.ends_with(hasPointZeros ? ".00" : ",00")) price.resize(price.size() - 3);
    localizedPrice_ = std::move(price);
}

std::string IAPProduct::getReportPrice() const {
    return configuredPrice(reportsDollars() ? IAPPriceLocale::Dollar : IAPPriceLocale::Yuan);
}

// In dollars on every channel, unlike the text of getReportPrice: 30 yuan are reported as 5.
float IAPProduct::getReportPriceNumber() const {
    const auto* cfg = getProductCfg();
    if (!cfg) return 0;
    return reportsDollars() ? cfg->getPrice(IAPPriceLocale::Dollar)
                            : cfg->getPrice(IAPPriceLocale::Yuan) / kYuanPerDollar;
}

std::string IAPProduct::getSaleOriginPrice() const {
    return saleOriginPrice_.empty() ? configuredPrice(IAPPriceLocale::SaleOriginDollar) : saleOriginPrice_;
}

std::string IAPProduct::getLifeSaleOriginPrice() const {
    return configuredPrice(showsYuan() ? IAPPriceLocale::SaleOriginYuan : IAPPriceLocale::SaleOriginDollar);
}

// Only the id and the purchase info are saved; prices and rewards come from the current table
// after loading.
void IAPProduct::codeFields(Fields& fields) {
    fields.code("productId", productId_);
    fields.code("purchasedInfo", purchasedInfo_);
}
