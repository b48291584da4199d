// The natives that hand constants of the build to the Java half. Any thread may call them.

#include "BuildSettings.h"
#include "engine/java/Jni.h"

using engine::java::toJava;

extern "C" {

// Each native below that returns text converts one constant with the caller's own env and keeps
// nothing between calls, which is why the thread does not matter. Java finds them by exported
// name, made of package, class and method, so a rename must be matched by the declaration in Java.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getDefaultAdmobAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobAppID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getDefaultAdmobBannerID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobDefaultBannerID);
}

// The default, high and medium interstitials each have a native and a constant; no choice between
// them is made here.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getDefaultAdmobInterstitialID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobDefaultInterstitialID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getDefaultAdmobHighInterstitialID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobDefaultHighInterstitialID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getDefaultAdmobMediumInterstitialID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobDefaultMediumInterstitialID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getDefaultAdmobVideoID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobDefaultVideoID);
}

// Reads a constant of its own and does not fall back on the default interstitial's.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getAdmobMediationInterstitialID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobMediationInterstitialID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getAdmobMediationVideoID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdmobMediationVideoID);
}

// Goes over as the text it is in the settings; nothing is decoded on this side.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getGooglePlayIABBase64Key(JNIEnv* env, jclass) {
    return toJava(env, settings::kGooglePlayIABBase64Key);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getGooglePlayIABPaySecretKey(JNIEnv* env, jclass) {
    return toJava(env, settings::kGooglePlayIABPaySecretKey);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getChartboostAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kChartboostAppID);
}

// The ID and the secret come from separate calls, so a caller that needs both has to ask twice.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getChartboostAppSecret(JNIEnv* env, jclass) {
    return toJava(env, settings::kChartboostAppSecret);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getVungleAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kVungleAppID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getVunglePlacementID(JNIEnv* env, jclass) {
    return toJava(env, settings::kVunglePlacementID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getAdxmiAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdxmiAppID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getAdxmiAppSecret(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdxmiAppSecret);
}

// The video's ID is a third value, apart from the app's ID and secret.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getAdxmiVideoID(JNIEnv* env, jclass) {
    return toJava(env, settings::kAdxmiVideoID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getMobvistaAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kMobvistaAppID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getMobvistaApiKey(JNIEnv* env, jclass) {
    return toJava(env, settings::kMobvistaApiKey);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getMobvistaVideoID(JNIEnv* env, jclass) {
    return toJava(env, settings::kMobvistaVideoID);
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getMopubInterstitialID(JNIEnv* env, jclass) {
    return toJava(env, settings::kMopubInterstitialID);
}

// The constant is spelled differently from the native, so search for kFacebookAdInerstitialID to
// find its definition.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getFacebookAdInterstitialID(JNIEnv* env, jclass) {
    return toJava(env, settings::kFacebookAdInerstitialID);
}

// Java asks for an ad video, and the constant behind it is the one for reward videos.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getFacebookAdVideoID(JNIEnv* env, jclass) {
    return toJava(env, settings::kFacebookRewardVideoID);
}

// What Java calls an app ID is called an app key in the settings; here they are one string.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getUmengAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kUmentAppKey);
}

// The name is plural, yet a single string is returned, with nothing split here.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getUnityGameIDs(JNIEnv* env, jclass) {
    return toJava(env, settings::kUnityAdGameIDs);
}

// Declared in the share kit's Java class, so its exported name differs from those above in the
// class part too.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniShareKitHelper_getWechatAppID(JNIEnv* env, jclass) {
    return toJava(env, settings::kWechatAppID);
}

// This name and the next two are literals here, not build settings, so they are changed in this
// place.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniUmengHelper_getLevelEventName(JNIEnv* env, jclass) {
    return toJava(env, "Levels");
}

// The ID has an underscore and the key below has none; the two strings are not interchangeable.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniUmengHelper_getLevelExitID(JNIEnv* env, jclass) {
    return toJava(env, "Level_Exit");
}

JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniUmengHelper_getLevelExitKey(JNIEnv* env, jclass) {
    return toJava(env, "LevelExit");
}

// The answer is fixed at compile time, so changing it means building the library again.
JNIEXPORT jboolean Java_com_pellory_tarnwick_KRJniHelper_isChartboostEnable(JNIEnv*, jclass) {
    return JNI_TRUE;
}

} // extern "C"
