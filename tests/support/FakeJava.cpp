#include "tests/support/FakeJava.h"

#include <utility>

#include "engine/core/Log.h"

namespace test {
namespace {

using engine::java::Value;

struct Describe {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return engine::format("%g", value); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Value& value) const { return std::visit(*this, value); }
    std::string operator()(const std::vector<std::string>& texts) const { return "[" + list(texts) + "]"; }

    std::string list(const auto& items) const {
        std::string line;
        // The first item is told by its address, so the loop must take items by reference from
        // contiguous storage; a copy would put a comma before the first one too.
        for (const auto& item : items) line += (&item == items.data() ? "" : ", ") + (*this)(item);
        return line;
    }
};

} // namespace

FakeJava::FakeJava() {
    // The lambda holds this object's address, so the destructor has to unregister it. A call is
    // noted before its answer is looked up, so unanswered ones are listed too.
    engine::java::setStandIn([this](const engine::java::Call& call) -> std::optional<Value> {
        calls_.push_back(call.method + ("(" + Describe().list(call.arguments) + ")"));
        if (!answers_.contains(call.method)) return std::nullopt;
        return answers_[call.method];
    });
}

FakeJava::~FakeJava() {
    engine::java::setStandIn({});
}

std::vector<std::string> FakeJava::takeCalls() {
    return std::exchange(calls_, {});
}

} // namespace test
