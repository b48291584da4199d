/*
 * Answers the kit's calls by passing them on to the game's sound, player record and store. The one
 * instance that install registers holds no state of its own. Product queries go to IAPHelper or
 * IAPConfig, while the outcomes of purchases and price updates go to IAPCallback.
 */
#include "Foundation/App/GameKitDelegate.h"

#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Store/IAPCallback.h"
#include "Foundation/Store/IAPConfig.h"
#include "Foundation/Store/IAPHelper.h"

using engine::Object;
using namespace korvane;

void GameKitDelegate::install() {
    // A function-local static is built on the first call and lasts until the process ends, so the
    // pointer given to the kit stays valid.
    static GameKitDelegate delegate;
    setCurrent(&delegate);
}

// The sound's number is used unchanged as the game's effect number, so the two numberings must
// agree. The leading :: picks the free function; without it the name would find this method.
void GameKitDelegate::playEffect(KRSound sound) {
    ::playEffect(Sfx{toInt(sound)});
}

bool GameKitDelegate::getDidRemoveAd() {
    return appInfo().getDidRemoveAd();
}

void GameKitDelegate::addCoin(int coins) {
    gameUser().addCoin(coins);
}

std::vector<std::string> GameKitDelegate::getAllProductIds() {
    std::vector<std::string> ids;
    for (const auto& product : IAPHelper::sharedIAPHelper()->getAllProducts()) {
        if (!product->getProductId().empty()) ids.push_back(product->getProductId());
    }
    return ids;
}

Object* GameKitDelegate::getProduct(const std::string& id) {
    return IAPHelper::sharedIAPHelper()->getProduct(id);
}

std::optional<std::string> GameKitDelegate::getProductId(Object& product) {
    // The cast is unchecked: the object has to be an IAPProduct.
    const IAPProductCfg* cfg = static_cast<IAPProduct&>(product).getProductCfg();
    if (!cfg || cfg->getProductId().empty()) return std::nullopt;
    return cfg->getProductId();
}

std::optional<KRProductInfo> GameKitDelegate::getProductInfo(const std::string& id) {
    const IAPProductCfg* cfg = IAPConfig::sharedIAPConfig()->getProductCfg(id);
    if (!cfg) return std::nullopt;
    return KRProductInfo{.consumable = cfg->getIsConsumable(),
                         .name = cfg->getProductName(),
                         .serviceId = cfg->getServiceId(),
                         .appSecret = cfg->getAppSecret()};
}

bool GameKitDelegate::getIsUseSystemPurchaseUI() {
    return IAPHelper::sharedIAPHelper()->getIsUseSystemPurchaseUI();
}

void GameKitDelegate::setLocalizedPrice(Object& product, const std::string& price) {
    static_cast<IAPProduct&>(product).setLocalizedPrice(price);
}

void GameKitDelegate::didUpdateAllLocalizedPrice() {
    IAPCallback::didUpdateAllLocalizedPrice();
}

void GameKitDelegate::updateAllLocalizedPriceFailed(const char* message) {
    IAPCallback::updateAllLocalizedPriceFailed(message);
}

void GameKitDelegate::didPurchaseProduct(const std::string& id, const std::string& transactionId) {
    // This call brings only ids, so a new product is built from the configuration, and its
    // transaction id is filled in before the callback sees it.
    auto* product = IAPProduct::create(IAPConfig::sharedIAPConfig()->getProductCfg(id));
    product->getPurchasedInfo()->setTransactionId(transactionId);
    IAPCallback::didPurchaseProduct(product);
}

void GameKitDelegate::purchaseProductFailed(Object* product, const char* message, int code) {
    // A null product stays null through the cast.
    IAPCallback::purchaseProductFailed(static_cast<IAPProduct*>(product), message, IAPErrorCode{code});
}
