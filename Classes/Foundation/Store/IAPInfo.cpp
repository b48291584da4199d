/*
 * Keeps purchases in two maps by transaction id and saves them as dictionaries of nested records.
 * The id comes from the product's purchase info, so that must be set before a product is added.
 */
#include "Foundation/Store/IAPInfo.h"

#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Date/KRDate.h"

using namespace engine;
using namespace korvane;

namespace {

// Empty for a null product or one without purchase info, so callers need no null checks of their
// own.
std::string transactionOf(const IAPProduct* product) {
    return product && product->getPurchasedInfo() ? product->getPurchasedInfo()->getTransactionId() : "";
}

} // namespace

void IAPInfo::addPurchasedProduct(IAPProduct* product) {
    if (!transactionOf(product).empty()) purchased_.set(transactionOf(product), product);
}

void IAPInfo::removePurchasedProduct(const IAPProduct* product) {
    purchased_.erase(transactionOf(product));
}

bool IAPInfo::isAlreadyGivenReward(const IAPProduct* product) const {
    return !transactionOf(product).empty() && purchased_.contains(transactionOf(product));
}

void IAPInfo::addReadyForVerifyProduct(IAPProduct* product) {
    if (product) readyForVerify_.set(transactionOf(product), product);
}

void IAPInfo::removeReadyForVerifyProduct(const IAPProduct* product) {
    if (product) readyForVerify_.erase(transactionOf(product));
}

void IAPInfo::setLastEndDiscountDate(KRDate* date) {
    lastEndDiscountDate_ = date;
}

void IAPInfo::codeFields(Fields& fields) {
    codePurchases(fields, "purchasedProducts", purchased_);
    codePurchases(fields, "readyForVerifyProducts", readyForVerify_);
    fields.code("lastEndDiscountDate", lastEndDiscountDate_);
    // The wide upper limit lets a stored number without a named discount survive loading and
    // saving.
    fields.code("lastDiscount", lastDiscount_, KRIAPDiscount{kMaxCount});
}

void IAPInfo::codePurchases(Fields& fields, const char* key, Purchases& purchases) {
    if (fields.writer) {
        auto* stored = Dictionary::create();
        for (const auto [transaction, product] : purchases) stored->set(transaction, product);
        // An empty map writes no key, which reading takes as an empty dictionary.
        if (!stored->empty()) fields.writer->encodeDictionaryForKey(stored, key);
        return;
    }
    for (const auto [transaction, value] : *fields.reader->decodeDictionaryForKey(key, Dictionary::create())) {
        const auto* coder = dynamic_cast<KRCoder*>(value.get());
        // Skips an entry that is not a nested record, and the rest still load.
        if (!coder) continue;
        // The new product goes into the map first, which then owns it while its fields are read.
        purchases.set(transaction, makeOwned<IAPProduct>());
        purchases.get(transaction)->initWithCoder(coder);
    }
}
