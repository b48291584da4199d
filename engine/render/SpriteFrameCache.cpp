/*
 * Loads sprite sheets and finds their frames by name. Each sheet in sheets_ holds references to
 * its frames, while frames_ is an index of plain pointers into them. The index therefore has to
 * follow every change of sheets_: addSheet() extends it, and removeSheet() builds it anew.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(const std::string& name) {
    if (hasSheet(name)) return true;

    const std::optional<std::string> xml = FileSystem::shared().read(name);
    const std::optional<SpriteSheet> list = xml ? SpriteSheet::parse(*xml, name) : std::nullopt;
    if (!list) {
        reportMissing("picture", name);
        return false;
    }
    // The sheet names its texture relative to its own folder. load() reports a missing texture
    // itself, so the next line just gives up.
    Texture* texture = TextureCache::shared().load(folderOf(name) + list->texture);
    if (!texture) return false;

    // Added after both files have loaded, so a failure leaves no half-filled sheet that hasSheet()
    // would find.
    Sheet& sheet = sheets_.emplace_back(Sheet{name});
    for (const auto& frame : list->frames) {
        sheet.frames.push_back(makeOwned<SpriteFrame>(frame.name, texture, frame.layout));
    }
    index(sheet);
    return true;
}

void SpriteFrameCache::index(const Sheet& sheet) {
    // try_emplace leaves an existing entry alone, which is what gives the sheet loaded first its
    // precedence.
    for (SpriteFrame* frame : sheet.frames) frames_.try_emplace(frame->getName(), frame);
}

void SpriteFrameCache::removeSheet(const std::string& name) {
    if (std::erase_if(sheets_, [&name](const Sheet& sheet) { return sheet.name == name; }) == 0) return;
    // Erasing single names would not do: if two sheets have a frame "a" and the first is removed,
    // "a" must now lead to the second sheet's frame.
    frames_.clear();
    for (const Sheet& sheet : sheets_) index(sheet);
}

void SpriteFrameCache::removeSheetAndTexture(const std::string& name) {
    removeSheet(name);
    // "ui/menu.plist" gives "ui/menu.pvr.ccz". The texture name inside the sheet is not consulted.
    TextureCache::shared().remove(name.substr(0, name.rfind('.')) + ".pvr.ccz");
}

bool SpriteFrameCache::hasSheet(const std::string& name) const {
    return std::ranges::find(sheets_, name, &Sheet::name) != sheets_.end();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) reportMissing("picture", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

} // namespace engine
