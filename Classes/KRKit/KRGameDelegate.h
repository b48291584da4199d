#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace korvane {

/// The sounds of the kit's dialogs, by the game's effect numbers.
enum class KRSound { Button = 1, AlertShow = 2 };

/// What the Java half may ask about a store product.
struct KRProductInfo {
    bool consumable = false;
    std::string name;
    std::string serviceId;
    std::string appSecret;
};

/// All that the kit and the natives need from the game above them: sound, the player's record and the store.
/// The game sets its own at launch. This base is a game that is silent and sells nothing.
class KRGameDelegate {
public:
    /// The store's error code for a product that cannot be bought.
    static constexpr int kInvalidProduct = 2;

    static KRGameDelegate& current();
    /// Not owned. Null restores the base.
    static void setCurrent(KRGameDelegate* delegate);

    virtual ~KRGameDelegate() = default;

    virtual void playEffect(KRSound /*sound*/) {}

    virtual bool getDidRemoveAd() { return false; }
    virtual void addCoin(int /*coins*/) {}

    // A product is the game's own object, which the kit only hands back.

    /// In the order of the configuration, without the products that have no id.
    virtual std::vector<std::string> getAllProductIds() { return {}; }
    /// Null when there is none.
    virtual engine::Object* getProduct(const std::string& /*id*/) { return nullptr; }
    /// Nothing for a product without configuration or id.
    virtual std::optional<std::string> getProductId(engine::Object& /*product*/) { return std::nullopt; }
    /// Nothing for an id without configuration.
    virtual std::optional<KRProductInfo> getProductInfo(const std::string& /*id*/) { return std::nullopt; }
    virtual bool getIsUseSystemPurchaseUI() { return true; }

    virtual void setLocalizedPrice(engine::Object& /*product*/, const std::string& /*price*/) {}
    virtual void didUpdateAllLocalizedPrice() {}
    /// The message is null when the store gave none, here and below.
    virtual void updateAllLocalizedPriceFailed(const char* /*message*/) {}
    /// Records the purchase and grants it, unless this transaction was granted before. The id has a configuration.
    virtual void didPurchaseProduct(const std::string& /*id*/, const std::string& /*transactionId*/) {}
    /// The product may be null.
    virtual void purchaseProductFailed(engine::Object* /*product*/, const char* /*message*/, int /*code*/) {}
};

} // namespace korvane
