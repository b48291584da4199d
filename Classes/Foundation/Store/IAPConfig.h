#pragma once

#include "Foundation/Store/IAPProductCfg.h"

/// The product table of the game configuration, read once.
class IAPConfig {
public:
    static IAPConfig* sharedIAPConfig();

    /// The store's distribution channel decides which of an entry's two ids counts.
    IAPConfig(const engine::Array& table, int channel);

    const engine::Vector<IAPProductCfg>& getAllProductCfgs() const { return products_; }
    /// Null when there is none.
    IAPProductCfg* getProductCfg(const std::string& id) const;

private:
    engine::Vector<IAPProductCfg> products_;
};
