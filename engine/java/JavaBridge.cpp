#include "engine/java/JavaBridge.h"

#include "engine/java/Jni.h"

namespace engine::java {
namespace {

std::function<std::optional<Value>(const Call&)> theStandIn;

const char* descriptorOf(const Value& value) {
    // The order must follow the alternatives of Value, since index() picks the entry: a bool has
    // index 1 and gives "Z". The assertion catches a differing count, but not a differing order.
    constexpr const char* kDescriptors[] = {"V", "Z", "I", "F", "Ljava/lang/String;", "[Ljava/lang/String;"};
    static_assert(std::size(kDescriptors) == std::variant_size_v<Value>);
    return kDescriptors[value.index()];
}

struct ToArgument {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    // Serves both std::string and the vector of strings. The result is a local reference, which
    // the frame pushed in invoke frees.
    jvalue operator()(const auto& textOrTexts) const { return {.l = toJava(env, textOrTexts)}; }
};

/// Visits a result type and makes the JNI call that returns it.
struct CallReturning {
    JNIEnv* env;
    jclass type;
    jmethodID method;
    const jvalue* arguments;

    Value operator()(std::monostate) const {
        env->CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    Value operator()(bool) const { return env->CallStaticBooleanMethodA(type, method, arguments) != 0; }
    Value operator()(int) const { return env->CallStaticIntMethodA(type, method, arguments); }
    Value operator()(float) const { return env->CallStaticFloatMethodA(type, method, arguments); }
    Value operator()(const std::string&) const { return fromJava(env, static_cast<jstring>(object())); }
    Value operator()(const std::vector<std::string>&) const {
        std::vector<std::string> texts;
        for (const auto& text : fromJava(env, static_cast<jobjectArray>(object()))) texts.push_back(text.value_or(""));
        return texts;
    }

    jobject object() const {
        jobject result = env->CallStaticObjectMethodA(type, method, arguments);
        // After an exception the result must not be used. Null makes both fromJava overloads
        // return empty without touching JNI, which is not allowed while an exception is pending.
        return env->ExceptionCheck() ? nullptr : result;
    }
};

/// Stops at the first exception and leaves it pending.
Value lookUpAndCall(JNIEnv* env, const Call& call) {
    jclass type = env->FindClass(call.className);
    if (!type) return {};
    jmethodID method = env->GetStaticMethodID(type, call.method, call.signature().c_str());
    if (!method) return {};

    std::vector<jvalue> arguments;
    for (const Value& argument : call.arguments) {
        arguments.push_back(std::visit(ToArgument{env}, argument));
        // Converting a text can run out of memory, and the next conversion must not start with
        // that exception pending.
        if (env->ExceptionCheck()) return {};
    }
    return std::visit(CallReturning{env, type, method, arguments.data()}, call.resultType);
}

} // namespace

std::string Call::signature() const {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += descriptorOf(argument);
    return signature + ")" + descriptorOf(resultType);
}

std::optional<Value> invoke(const Call& call) {
    if (theStandIn) return theStandIn(call);
    JNIEnv* env = currentEnv();
    if (!env) return std::nullopt;

    // The game never returns to Java, so nothing but this frame would free the references of a call.
    constexpr jint kSpareReferences = 8;
    std::optional<Value> result;
    if (env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kSpareReferences) == JNI_OK) {
        result = lookUpAndCall(env, call);
        // Popping is allowed with an exception pending. The result already holds C++ copies, so it
        // does not need the references freed here.
        env->PopLocalFrame(nullptr);
    }
    return clearException(env, call.method) ? std::nullopt : result;
}

void setStandIn(std::function<std::optional<Value>(const Call&)> standIn) {
    theStandIn = std::move(standIn);
}

} // namespace engine::java
