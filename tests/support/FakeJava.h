#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace test {

/// Stands in for the Java half while it lives, and notes each call as one line, without quotes:
///     event(BonusCoin, [BonusCoin], [NewUser], 200)
class FakeJava {
public:
    FakeJava();
    FakeJava(const FakeJava&) = delete;
    ~FakeJava();

    /// What a method returns from now on. One that was given no answer gives the wrapper's default.
    void answer(const std::string& method, engine::java::Value value) { answers_[method] = std::move(value); }

    /// The calls since it was last asked.
    std::vector<std::string> takeCalls();

private:
    std::map<std::string, engine::java::Value> answers_;
    std::vector<std::string> calls_;
};

} // namespace test
