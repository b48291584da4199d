#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/source/Palette.h"

namespace bake {

/// What an expression can reach besides its parameters: the palette, the functions and the content's data files.
class Functions {
public:
    /// `contentFolder` ends in "/".
    explicit Functions(std::string contentFolder) : contentFolder_(std::move(contentFolder)) {}

    Palette& getPalette() { return palette_; }
    const Palette& getPalette() const { return palette_; }

    std::string call(std::string_view name, const std::vector<std::string>& arguments) const;

    /// Every number under `key`, at any depth of a property list, in the file's order and parted by spaces.
    std::string numbersUnder(const std::string& file, const std::string& key) const;

private:
    std::string contentFolder_;
    Palette palette_;
    mutable std::mutex mutex_;
    mutable std::map<std::pair<std::string, std::string>, std::string> numbers_;
};

} // namespace bake
