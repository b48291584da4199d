/*
 * Builds the product list from the game configuration's table, one entry after the other, so the
 * order of the table is kept. The shared instance is made on first use and fixes the channel for
 * the whole run, so the configuration must be available by then.
 */
#include "Foundation/Store/IAPConfig.h"

#include "Foundation/Config/GameConfig.h"
#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/Services/KRGameCommon.h"

using namespace engine;

namespace {

constexpr int kTabletChannel = 0;

IAPProductCfg* productFrom(const Dictionary* entry, int channel) {
    auto* cfg = IAPProductCfg::create();
    cfg->setProductFlag(ProductFlag{intAtPath(entry, "product_flag")});
    // Only the chosen id is kept, so a lookup by an entry's other id finds nothing.
    cfg->setProductId(stringAtPath(entry, channel == kTabletChannel ? "product_ipad_id" : "product_id")->str());
    cfg->setPrice(stringAtPath(entry, "price_usd")->floatValue(), IAPPriceLocale::Dollar);
    cfg->setPrice(stringAtPath(entry, "price_rmb")->floatValue(), IAPPriceLocale::Yuan);
    cfg->setRewardNumber(intAtPath(entry, "rewardnumber"));
    cfg->setIsRemoveAd(intAtPath(entry, "removeAd") == 1);
    cfg->setUmengEventId(stringAtPath(entry, "umengid")->str());
    return cfg;
}

} // namespace

IAPConfig* IAPConfig::sharedIAPConfig() {
    static auto* const config =
        new IAPConfig(*GameConfig::sharedGameConfig()->getProductsDic(), korvane::KRGameCommon::getCurrentChannel());
    return config;
}

IAPConfig::IAPConfig(const Array& table, int channel) {
    for (std::size_t index = 0; index < table.size(); ++index) {
        products_.push_back(productFrom(table.at<Dictionary>(index), channel));
    }
}

// An empty id gives null even if an entry has none either. The configuration keeps ownership of
// the result.
IAPProductCfg* IAPConfig::getProductCfg(const std::string& id) const {
    const auto found = std::ranges::find(products_, id, &IAPProductCfg::getProductId);
    return id.empty() || found == products_.end() ? nullptr : found->get();
}
