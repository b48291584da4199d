#pragma once

#include <string>

namespace engine {
class Array;
}
class IAPProduct;

inline constexpr const char* kNotificationDidUpdateAllLocalizedPrice = "kNotificationDidUpdateAllLocalizedPrice";
/// The object is the message as a String, or null.
inline constexpr const char* kNotificationUpdateAllLocalizedPriceFailed = "kNotificationUpdateAllLocalizedPriceFailed";
/// The object is the IAPProduct, which has been granted and saved.
inline constexpr const char* kNotificationDidPurchaseProduct = "kNotificationDidPurchaseProduct";
inline constexpr const char* kNotificationDidRestorePurchased = "kNotificationDidRestorePurchased";
/// The object of these two is a Dictionary with the keys below; only the code, a KRNumber, is always there.
inline constexpr const char* kNotificationPurchaseProductFailed = "kNotificationPurchaseProductFailed";
inline constexpr const char* kNotificationRestorePurchasedFailed = "kNotificationRestorePurchasedFailed";

inline constexpr const char* kIAPUserInfoKeyProduct = "kIAPUserInfoKeyProduct";
inline constexpr const char* kIAPUserInfoKeyErrorMsg = "kIAPUserInfoKeyErrorMsg";
inline constexpr const char* kIAPUserInfoKeyErrorCode = "kIAPUserInfoKeyErrorCode";

enum class IAPErrorCode {
    UserCancel = 0,
    IAPDisable,
    InvalidProduct,
    RequestFailed,
    VerifyFailed,
    VerifyCancel,
    ServiceIniting,
    InitFailed,
    BillingUnavailable,
    DeveloperError,
    PurchaseError,
    ProductOwned,
    ProductNotOwned,
};

/// Acts on the store's answers, and passes them on as notifications and analytics. Messages may be null.
class IAPCallback {
public:
    static void didUpdateAllLocalizedPrice();
    static void updateAllLocalizedPriceFailed(const char* message);

    /// Records, grants and saves a purchase, unless its transaction was granted before.
    /// A null or unknown product is a failed purchase.
    static void didPurchaseProduct(IAPProduct* product);
    static void purchaseProductFailed(IAPProduct* product, const char* message, IAPErrorCode code);

    static void didRestorePurchased(engine::Array* products);
    static void restorePurchasedFailed(const char* message, IAPErrorCode code);
};
