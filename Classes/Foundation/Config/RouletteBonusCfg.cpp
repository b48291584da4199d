/*
 * Copies a prize's picture, type, number and weight out of its entry.
 */
#include "Foundation/Config/RouletteBonusCfg.h"

#include "KRKit/Util/KRDictionaryUtil.h"

using korvane::KRDictionaryUtil;

RouletteBonusCfg::RouletteBonusCfg(const engine::Dictionary* entry) {
    // Without an entry the defaults stay: coins, number 0 and weight 0, which is never drawn.
    if (!entry) return;
    iconName_ = KRDictionaryUtil::tryToGetStringValue(entry, "icon_name")->str();
    bonusType_ = static_cast<RouletteBonusType>(KRDictionaryUtil::tryToGetIntValue(entry, "type"));
    number_ = KRDictionaryUtil::tryToGetIntValue(entry, "number");
    weight_ = KRDictionaryUtil::tryToGetIntValue(entry, "weight");
}
