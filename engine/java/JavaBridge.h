#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// Calls static Java methods from any thread. No local reference and no exception outlives a call.
namespace engine::java {

/// What crosses the bridge: void, boolean, int, float, String (UTF-8 on this side; null reads as "") and String[].
using Value = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;

struct Call {
    const char* className;
    const char* method;
    std::vector<Value> arguments;
    /// Any value of the type that the method returns.
    Value resultType;

    /// The JNI descriptor that the types above spell, such as "(ILjava/lang/String;)Z".
    std::string signature() const;
};

/// Nothing, with a log line, when the class or the method is missing or the method throws.
/// No VM counts as a missing class, but is not logged.
std::optional<Value> invoke(const Call& call);

/// The method is chosen by the types of the arguments and of the result, so a signature cannot disagree with them.
///     java::call<bool>("com/example/Files", "exists", path).value_or(false)
template <class Result = std::monostate, class... Arguments>
std::optional<Result> call(const char* className, const char* method, Arguments&&... arguments) {
    std::optional<Value> result = invoke({className, method, {Value(std::forward<Arguments>(arguments))...}, Result{}});
    if (!result || !std::holds_alternative<Result>(*result)) return std::nullopt;
    return std::get<Result>(std::move(*result));
}

/// The seam for tests: answers every call in place of the VM. An empty function restores the VM.
void setStandIn(std::function<std::optional<Value>(const Call&)> standIn);

} // namespace engine::java
