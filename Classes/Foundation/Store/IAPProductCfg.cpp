/*
 * Turns one configured price into text, with the currency sign that its locale calls for.
 */
#include "Foundation/Store/IAPProductCfg.h"

#include "engine/core/Log.h"

std::string IAPProductCfg::getPriceString(IAPPriceLocale locale) const {
    const bool inYuan = locale == IAPPriceLocale::Yuan || locale == IAPPriceLocale::SaleOriginYuan;
    return engine::format(inYuan ? "¥%.2f" : "$%.2f", getPrice(locale));
}
