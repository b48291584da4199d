// The natives that report on banners, rewarded videos and sharing. They belong on the engine's thread.

#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Services/KRShareKitHelper.h"
#include "engine/java/Jni.h"

using namespace korvane;

extern "C" {

// Java finds each of these natives by its exported name, which spells out the package, class and
// method. Renaming one here without its Java declaration makes the call throw
// UnsatisfiedLinkError.
JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_setBannerAdHeightInternal(JNIEnv*, jclass, jfloat y,
                                                                               jfloat height) {
    KRAdController::setBannerAdHeightInternal(y, height);
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_postWillShowBannerAdNotification(JNIEnv*, jclass) {
    KRAdController::postWillShowBannerAdNotification();
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_postWillDismissBannerAdNotification(JNIEnv*, jclass) {
    KRAdController::postWillDismissBannerAdNotification();
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_videoAdsDidCache(JNIEnv*, jclass, jint platform) {
    // The braces refuse a narrowing conversion at compile time, but nothing here checks the number
    // itself, so Java must number the platforms as this type does.
    KRVideoAdCallback::videoAdsDidCache(KRVideoAdsPlatform{platform});
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_videoAdsDidShow(JNIEnv*, jclass, jint platform) {
    KRVideoAdCallback::videoAdsDidShow(KRVideoAdsPlatform{platform});
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_videoAdsCompleted(JNIEnv*, jclass, jint platform) {
    KRVideoAdCallback::videoAdsCompleted(KRVideoAdsPlatform{platform});
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_videoAdsDidDismiss(JNIEnv*, jclass, jint platform) {
    // Passed on separately from videoAdsCompleted; nothing here ties the two together or enforces
    // their order.
    KRVideoAdCallback::videoAdsDidDismiss(KRVideoAdsPlatform{platform});
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniShareKitHelper_didShowShareUI(JNIEnv*, jclass) {
    KRShareKitDidShowShareUI();
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniShareKitHelper_didShare(JNIEnv*, jclass, jint platform) {
    KRShareKitCallback::didShare(KRShareKitPlatform{platform});
}

JNIEXPORT void Java_com_pellory_tarnwick_KRJniShareKitHelper_didShareFailed(JNIEnv* env, jclass, jint platform,
                                                                            jstring message) {
    // The message is converted with the env of the calling thread, since a JNIEnv must not be used
    // on another one.
    KRShareKitCallback::didShareFailed(KRShareKitPlatform{platform}, engine::java::fromJava(env, message));
}

// Nothing in the game waits for these two.
JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_didShowSharingDialog(JNIEnv*, jclass) {}
// Even an empty native has to be exported, because Java throws UnsatisfiedLinkError when it calls
// one that it cannot find.
JNIEXPORT void Java_com_pellory_tarnwick_KRJniHelper_didSaveImageToAlbum(JNIEnv*, jclass) {}

} // extern "C"
