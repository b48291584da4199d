#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/source/Scope.h"

namespace bake {

/// One value of a parameter, and how it is spelled in a name.
struct Choice {
    std::string spelling;
    std::string value;
};

/// A parameter and the values that it runs through.
struct Range {
    std::string parameter;
    std::vector<Choice> choices;
};

/// Reads "v=a,b", "v=1..9", "v=SPELLING:value,...", "v=@list" or "v in CHARACTERS"; nothing for any other text.
std::optional<Range> parseRange(std::string_view text, const Params& lists);

struct Variant {
    std::string name;
    Scope scope;
};

/// Every name that a pattern such as "buy_{state=on,down}_{lang}" stands for, each with its parameters.
std::vector<Variant> expandVariants(std::string_view pattern, const Scope& scope, const Params& lists);

} // namespace bake
