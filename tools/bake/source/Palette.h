#pragma once

#include <string>
#include <string_view>

#include "tools/bake/source/Words.h"

namespace bake {

/// The named colours. A colour is given as a name, "#rgb" or "#rrggbb"; anything else is an Error.
class Palette {
public:
    void add(const std::string& name, std::string_view color) { colors_[name] = resolve(color); }
    bool has(std::string_view name) const { return colors_.contains(name); }

    /// As "#rrggbb".
    std::string resolve(std::string_view color) const;
    /// `from` at 0, `to` at 1.
    std::string mix(std::string_view from, std::string_view to, double amount) const;
    /// Towards black, with the weaker channels going first, so that a shade stays rich instead of turning grey.
    std::string darken(std::string_view color, double amount) const;
    /// Lighter, but as vivid: green turns to lime where mixing with white would turn it pale.
    std::string brighten(std::string_view color, double amount) const;

private:
    Params colors_ = {{"white", "#ffffff"}, {"black", "#000000"}};
};

} // namespace bake
