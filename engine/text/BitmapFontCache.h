#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/files/BitmapFont.h"

namespace engine {

/// Font descriptions by file name, each parsed once.
class BitmapFontCache {
public:
    static BitmapFontCache& shared();

    /// Its `atlas` is ready for the texture cache. Null, and reported as a missing font, when it is absent or damaged.
    std::shared_ptr<const BitmapFont> load(const std::string& name);
    void removeAll() { fonts_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

} // namespace engine
