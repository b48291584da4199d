#pragma once

#include <string>
#include <string_view>

#include "tools/bake/source/Functions.h"
#include "tools/bake/source/Words.h"

namespace bake {

/// The parameters in force at one place of a source, and the expressions over them (docs/content.md).
class Scope {
public:
    explicit Scope(const Functions& functions, Params params = {})
        : functions_(&functions), params_(std::move(params)) {}

    const Functions& getFunctions() const { return *functions_; }
    const Params& getParams() const { return params_; }
    bool has(std::string_view name) const { return params_.contains(name); }
    void set(const std::string& name, std::string value) { params_[name] = std::move(value); }

    std::string evaluate(std::string_view expression) const;
    /// Whether the expression is neither 0 nor empty.
    bool holds(std::string_view expression) const;

    /// Replaces each `opening` EXPRESSION "}" in the text by its value.
    std::string substitute(std::string_view text, std::string_view opening = "{") const;
    Params substitute(Params params) const;

private:
    const Functions* functions_;
    Params params_;
};

} // namespace bake
