/*
 * Keeps a booster's id, unlock level, prices and texts as its own values, copied from a
 * configuration entry. The constructor fills every field, setters overwrite single ones, and the
 * name and description are chosen among three stored languages when asked for. No rule is applied
 * here: whether a booster is unlocked or can be paid for is left to the users of the getters.
 */
#pragma once

#include <string>

#include "Foundation/GameCodes.h"
#include "engine/core/Values.h"

/// One booster: when it unlocks, what it costs in coins, and what it is called.
class PropCfg : public engine::Object {
public:
    static PropCfg* create(const engine::Dictionary* entry) { return engine::make<PropCfg>(entry); }
    explicit PropCfg(const engine::Dictionary* entry);

    /// In the current language if that is Chinese or Russian, else in English.
    const std::string& getName() const;
    // Chosen as the name is; the reference is valid only while this object lives.
    const std::string& getDescription() const;

    // Both getters read the same field, so setBoostID changes what either returns.
    BoostType getBoostType() const { return boostID_; }
    BoostType getBoostID() const { return boostID_; }
    void setBoostID(BoostType value) { boostID_ = value; }
    int getUnlockLevel() const { return unlockLevel_; }
    void setUnlockLevel(int value) { unlockLevel_ = value; }
    int getPrice() const { return price_; }
    void setPrice(int value) { price_ = value; }
    // Read from its own key and not worked out from the single price: changing one price leaves
    // the others as they are.
    int getPriceThree() const { return priceThree_; }
    void setPriceThree(int value) { priceThree_ = value; }
    int getPriceNine() const { return priceNine_; }
    void setPriceNine(int value) { priceNine_ = value; }
    /// What analytics call the booster.
    const std::string& getItemID() const { return itemID_; }
    void setItemID(std::string value) { itemID_ = std::move(value); }
    // The texts of one fixed language, whatever the current one is.
    const std::string& getNameEn() const { return nameEn_; }
    void setNameEn(std::string value) { nameEn_ = std::move(value); }
    const std::string& getNameZh() const { return nameZh_; }
    void setNameZh(std::string value) { nameZh_ = std::move(value); }
    const std::string& getNameRu() const { return nameRu_; }
    void setNameRu(std::string value) { nameRu_ = std::move(value); }
    const std::string& getDesEn() const { return desEn_; }
    void setDesEn(std::string value) { desEn_ = std::move(value); }
    const std::string& getDesZh() const { return desZh_; }
    void setDesZh(std::string value) { desZh_ = std::move(value); }
    const std::string& getDesRu() const { return desRu_; }
    void setDesRu(std::string value) { desRu_ = std::move(value); }

private:
    // The numbers have no defaults here; one left out of the constructor's list would start
    // indeterminate.
    BoostType boostID_;
    int unlockLevel_;
    int price_;
    int priceThree_;
    int priceNine_;
    std::string itemID_;
    std::string nameEn_;
    std::string nameZh_;
    std::string nameRu_;
    std::string desEn_;
    std::string desZh_;
    std::string desRu_;
};
