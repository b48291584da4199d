/*
 * Text bound for Java is repaired to valid UTF-8 and then widened to UTF-16; text from Java is
 * joined up from its UTF-16 units. The list versions build on those for single texts. A thread
 * gets its environment from currentEnv, which attaches it on first use and arranges for it to be
 * detached when it ends.
 */
#include "engine/java/Jni.h"

#include <glib.h>

#include <atomic>
#include <memory>

#include "engine/core/Log.h"

// JNI's own "UTF" functions speak a modified UTF-8 that mangles emoji, so texts cross as UTF-16.

namespace engine::java {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

std::atomic<JavaVM*> theVm;
std::function<void(std::string_view, std::string_view)> exceptionHandler;

template <class T>
using GlibText = std::unique_ptr<T, decltype(&g_free)>;

// Lives in thread-local storage, so its destructor runs as the thread ends.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

bool isHighSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool isLowSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

std::string toUtf8(const std::vector<jchar>& units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (isHighSurrogate(code) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            // U+1F600 arrives as 0xD83D 0xDE00: 0x3D << 10 is 0xF400, plus 0x200 and 0x10000 makes
            // 0x1F600. The increment consumes the low half, so the loop does not meet it again.
            code = 0x10000 + ((code & 0x3FF) << 10) + (units[++i] & 0x3FF);
        } else if (isHighSurrogate(code) || isLowSurrogate(code)) {
            code = kReplacement;
        }
        char bytes[6];
        // GLib writes no terminator and returns the number of bytes, which becomes the length to
        // append.
        text.append(bytes, g_unichar_to_utf8(code, bytes));
    }
    return text;
}

} // namespace

void setVm(JavaVM* vm) {
    theVm = vm;
}

JNIEnv* currentEnv() {
    JavaVM* vm = theVm;
    if (!vm) return nullptr;

    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Reached only by a thread that was attached just now. One that Java had attached already
        // gets no Attachment, and so is not detached behind Java's back.
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    // The repair has to come first, because g_utf8_to_utf16 gives null for invalid input. An empty
    // view may have a null data pointer, hence the literal.
    const GlibText<gchar> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)), g_free);
    glong length = 0;
    const GlibText<gunichar2> units(g_utf8_to_utf16(valid.get(), -1, nullptr, &length, nullptr), g_free);
    return env->NewString(units.get(), static_cast<jsize>(length));
}

jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);

    for (jsize i = 0; array && i < std::ssize(texts); ++i) {
        jstring text = toJava(env, texts[i]);
        if (!text) return nullptr;
        env->SetObjectArrayElement(array, i, text);
        // The array keeps its own reference to the element. Dropping ours in each round keeps a
        // long list from filling the local reference table.
        env->DeleteLocalRef(text);
    }
    return array;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return toUtf8(units);
}

std::optional<std::string> fromNullableJava(JNIEnv* env, jstring text) {
    return text ? std::optional(fromJava(env, text)) : std::nullopt;
}

std::vector<std::optional<std::string>> fromJava(JNIEnv* env, jobjectArray texts) {
    std::vector<std::optional<std::string>> list(texts ? env->GetArrayLength(texts) : 0);
    for (jsize i = 0; i < std::ssize(list); ++i) {
        const auto text = static_cast<jstring>(env->GetObjectArrayElement(texts, i));
        list[i] = fromNullableJava(env, text);
        env->DeleteLocalRef(text);
    }
    return list;
}

bool clearException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    jthrowable exception = env->ExceptionOccurred();
    // Clearing comes before the lookups below, as JNI forbids such calls while an exception is
    // pending.
    env->ExceptionClear();

    jclass type = env->GetObjectClass(exception);
    jobject description = env->CallObjectMethod(exception, env->GetMethodID(type, "toString", "()Ljava/lang/String;"));
    // toString is Java code and can throw too; the calls that follow need that exception gone as
    // well.
    env->ExceptionClear();
    const std::string text = fromJava(env, static_cast<jstring>(description));
    log("Java: %s failed: %s", std::string(during).c_str(), text.c_str());
    if (exceptionHandler) exceptionHandler(during, text);

    env->DeleteLocalRef(description);
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(exception);
    return true;
}

void setExceptionHandler(std::function<void(std::string_view, std::string_view)> handler) {
    exceptionHandler = std::move(handler);
}

} // namespace engine::java
