#pragma once

#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The JNI underneath the bridge, for those who write native methods.
namespace engine::java {

void setVm(JavaVM* vm);
/// Attaches the calling thread until it ends. Null without a VM.
JNIEnv* currentEnv();

/// Bytes that are not UTF-8 become U+FFFD. A local reference; null when the VM is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts);

/// Null reads as "", and half a surrogate pair as U+FFFD.
std::string fromJava(JNIEnv* env, jstring text);
/// Nothing for a null text.
std::optional<std::string> fromNullableJava(JNIEnv* env, jstring text);
/// Null reads as an empty list.
std::vector<std::optional<std::string>> fromJava(JNIEnv* env, jobjectArray texts);

/// Logs and clears a pending exception; true when there was one.
bool clearException(JNIEnv* env, std::string_view during);

/// Hears of each exception that clearException clears, on the thread that made the call; the driver fails its run on
/// them. An empty function stops it.
void setExceptionHandler(std::function<void(std::string_view during, std::string_view exception)> handler);

} // namespace engine::java
