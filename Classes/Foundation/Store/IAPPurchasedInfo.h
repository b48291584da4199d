#pragma once

#include <optional>

#include "Foundation/Save/SavedRecord.h"

/// What the store said about one purchase.
class IAPPurchasedInfo : public SavedRecord {
public:
    static IAPPurchasedInfo* create() { return engine::make<IAPPurchasedInfo>(); }

    const std::string& getTransactionId() const { return transactionId_; }
    void setTransactionId(std::string value) { transactionId_ = std::move(value); }
    /// Nothing sets it, and a receipt that was never set is left out of the save.
    const std::optional<std::string>& getReceiptData() const { return receiptData_; }
    void setReceiptData(std::string value) { receiptData_ = std::move(value); }

private:
    void codeFields(Fields& fields) override {
        fields.code("receiptData", receiptData_);
        fields.code("transactionId", transactionId_);
    }

    std::string transactionId_;
    std::optional<std::string> receiptData_;
};
