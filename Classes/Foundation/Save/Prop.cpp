/*
 * Changes one booster's stock and looks up its price, unlock level and analytics name in the game
 * configuration by id. Only the id and the count are saved; the rest is fetched anew at each call.
 */
#include "Foundation/Save/Prop.h"

#include "Foundation/Config/GameConfig.h"

void Prop::addCountFromLuckySpin(int pieces) {
    addCount(pieces);
    isNew_ = true;
}

bool Prop::use() {
    if (count_ <= 0) return false;
    --count_;
    return true;
}

PropCfg* Prop::getPropCfg() const {
    return GameConfig::sharedGameConfig()->getPropCfgWithID(boostID_);
}

int Prop::getPrice(int pieces) const {
    const PropCfg* cfg = getPropCfg();
    if (!cfg) return 0;
    // Bundles have prices of their own, so 3 pieces need not cost three times one.
    switch (pieces) {
        case 1:
            return cfg->getPrice();
        case 3:
            return cfg->getPriceThree();
        case 9:
            return cfg->getPriceNine();
        default:
            return 0;
    }
}

int Prop::getUnlockLevel() const {
    const PropCfg* cfg = getPropCfg();
    return cfg ? cfg->getUnlockLevel() : 0;
}

std::string Prop::getItemID() const {
    const PropCfg* cfg = getPropCfg();
    return cfg ? cfg->getItemID() : "";
}

void Prop::codeFields(Fields& fields) {
    // An id beyond the last booster is not taken over, so a fresh record stays at None.
    fields.code("boostID", boostID_, BoostType{kBoostCount});
    fields.code("count", count_);
}
