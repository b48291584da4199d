// The natives through which the Java half speaks the game's language.

#include "KRKit/Language/KRLanguageHelper.h"
#include "KRKit/Language/KRLocalizedString.h"
#include "engine/java/Jni.h"

using namespace engine::java;
using namespace korvane;

extern "C" {

JNIEXPORT jint Java_com_pellory_tarnwick_KRJniHelper_getCurrentLanguage(JNIEnv*, jclass) {
    return static_cast<jint>(KRLanguageHelper::getCurrentLanguage());
}

/// Any thread may call it.
JNIEXPORT jstring Java_com_pellory_tarnwick_KRJniHelper_getLocalizedString(JNIEnv* env, jclass, jstring key,
                                                                           jstring textList) {
    const std::string file = fromNullableJava(env, textList).value_or(kKRLocalizedDefaultPlist);
    return toJava(env,
                  KRLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(fromJava(env, key), file.c_str()));
}

} // extern "C"
