#pragma once

#include "KRKit/KRGameDelegate.h"

/// Connects the kit and the natives to the game's sound, player record and store.
class GameKitDelegate : public korvane::KRGameDelegate {
public:
    /// Makes the kit use it, for the rest of the process.
    static void install();

    void playEffect(korvane::KRSound sound) override;

    bool getDidRemoveAd() override;
    void addCoin(int coins) override;

    std::vector<std::string> getAllProductIds() override;
    engine::Object* getProduct(const std::string& id) override;
    std::optional<std::string> getProductId(engine::Object& product) override;
    std::optional<korvane::KRProductInfo> getProductInfo(const std::string& id) override;
    bool getIsUseSystemPurchaseUI() override;

    void setLocalizedPrice(engine::Object& product, const std::string& price) override;
    void didUpdateAllLocalizedPrice() override;
    void updateAllLocalizedPriceFailed(const char* message) override;
    void didPurchaseProduct(const std::string& id, const std::string& transactionId) override;
    void purchaseProductFailed(engine::Object* product, const char* message, int code) override;
};
