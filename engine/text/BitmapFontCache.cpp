/*
 * Parses each bitmap font once and shares the result by name for as long as the cache lives.
 */
#include "engine/text/BitmapFontCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

namespace engine {

BitmapFontCache& BitmapFontCache::shared() {
    static BitmapFontCache cache;
    return cache;
}

std::shared_ptr<const BitmapFont> BitmapFontCache::load(const std::string& name) {
    if (const auto cached = fonts_.find(name); cached != fonts_.end()) return cached->second;

    const std::optional<std::string> text = FileSystem::shared().read(name);
    std::optional<BitmapFont> font = text ? BitmapFont::parse(*text, name) : std::nullopt;
    // A failure is not stored, so the next load of this name reads the file and reports again.
    if (!font) {
        reportMissing("font", name);
        return nullptr;
    }
    // The atlas name is taken as relative to the font's own folder.
    font->atlas = folderOf(name) + font->atlas;
    return fonts_[name] = std::make_shared<const BitmapFont>(std::move(*font));
}

} // namespace engine
