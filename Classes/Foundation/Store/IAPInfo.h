/*
 * Declares the purchase record that is part of the save: rewarded transactions, those waiting for
 * verification, and the last discount. IAPCallback asks it before granting and adds to it before
 * saving.
 */
#pragma once

#include "Foundation/Store/IAPProduct.h"

namespace korvane {
class KRDate;
}

enum class KRIAPDiscount { None = 0 };

/// The saved record of purchases, by transaction id, so that none is granted twice.
class IAPInfo : public SavedRecord {
public:
    using Purchases = engine::Map<std::string, IAPProduct>;

    /// A purchase without a transaction id is not recorded.
    void addPurchasedProduct(IAPProduct* product);
    void removePurchasedProduct(const IAPProduct* product);
    // Looks at rewarded purchases only; one waiting for verification does not count.
    bool isAlreadyGivenReward(const IAPProduct* product) const;
    const Purchases& getPurchasedProducts() const { return purchased_; }

    void addReadyForVerifyProduct(IAPProduct* product);
    void removeReadyForVerifyProduct(const IAPProduct* product);
    const Purchases& getReadyForVerifyProducts() const { return readyForVerify_; }

    // Null until a date is set or loaded.
    korvane::KRDate* getLastEndDiscountDate() const { return lastEndDiscountDate_; }
    void setLastEndDiscountDate(korvane::KRDate* date);
    KRIAPDiscount getLastDiscount() const { return lastDiscount_; }
    void setLastDiscount(KRIAPDiscount value) { lastDiscount_ = value; }

private:
    // Runs for both saving and loading, so a new field needs one line there.
    void codeFields(Fields& fields) override;
    static void codePurchases(Fields& fields, const char* key, Purchases& purchases);

    // Removing an entry lets its transaction be granted again.
    Purchases purchased_;
    Purchases readyForVerify_;
    engine::RefPtr<korvane::KRDate> lastEndDiscountDate_;
    KRIAPDiscount lastDiscount_ = KRIAPDiscount::None;
};
