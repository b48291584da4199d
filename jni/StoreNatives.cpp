// The natives through which the store asks about products and reports on prices and purchases.
// The reports belong on the engine's thread.

#include <algorithm>

#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "engine/java/Jni.h"

using namespace engine::java;
using namespace korvane;

namespace {

KRGameDelegate& game() {
    return KRGameDelegate::current();
}

// An unknown product gives a default-made info, so the natives that use this return its default
// values instead of failing.
KRProductInfo productInfo(JNIEnv* env, jstring id) {
    return game().getProductInfo(fromJava(env, id)).value_or(KRProductInfo());
}

// The pointer belongs to the optional and dies with it. Passing a temporary works only because it
// lives until the end of the full expression, which includes the call that receives the pointer;
// do not store the result.
const char* textOrNull(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jboolean Java_com_pellory_tarnwick_KRJniHelper_isIAPUseSystemUI(JNIEnv*, jclass) {
    return game().getIsUseSystemPurchaseUI();
}

JNIEXPORT jboolean Java_com_pellory_tarnwick_KRJniHelper_isConsumableProduct(JNIEnv* env, jclass, jstring id) {
    return productInfo(env, id).consumable;
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getProductName(JNIEnv* env, jclass, jstring id) {
    return toJava(env, productInfo(env, id).name);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getProductServiceID(JNIEnv* env, jclass, jstring id) {
    return toJava(env, productInfo(env, id).serviceId);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getProductSecretID(JNIEnv* env, jclass, jstring id) {
    return toJava(env, productInfo(env, id).appSecret);
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_didUpdateAllLocalizedPrice(JNIEnv* env, jclass,
                                                                                jobjectArray idArray,
                                                                                jobjectArray priceArray) {
    const auto ids = fromJava(env, idArray);
    const auto prices = fromJava(env, priceArray);
    // The arrays are matched by index and the shorter one sets the end: three ids with two prices
    // reach two products. A null entry or an id without a product is skipped, and the rest go on.
    for (std::size_t i = 0; i < std::min(ids.size(), prices.size()); ++i) {
        engine::Object* product = ids[i] ? game().getProduct(*ids[i]) : nullptr;
        if (product && prices[i]) game().setLocalizedPrice(*product, *prices[i]);
    }
    // Called once after the loop, even if no price was set.
    game().didUpdateAllLocalizedPrice();
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_updateAllLocalizedPriceFailed(JNIEnv* env, jclass,
                                                                                   jstring message) {
    game().updateAllLocalizedPriceFailed(textOrNull(fromNullableJava(env, message)));
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_didPurchaseProduct(JNIEnv* env, jclass, jstring id,
                                                                        jstring transactionId) {
    const std::string productId = fromJava(env, id);
    // Only a product that the game knows is passed on as bought; for others the transaction's id
    // is not even read.
    if (game().getProductInfo(productId)) {
        game().didPurchaseProduct(productId, fromJava(env, transactionId));
    } else {
        KRJniReportInvalidProduct(nullptr);
    }
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_purchaseProductFailed(JNIEnv* env, jclass, jstring id,
                                                                           jstring message, jint code) {
    // Unlike a purchase, a failure is passed on even if the id has no product, so the first
    // argument can be null. So can the message, when Java gives none.
    game().purchaseProductFailed(game().getProduct(fromJava(env, id)), textOrNull(fromNullableJava(env, message)),
                                 code);
}

} // extern "C"
