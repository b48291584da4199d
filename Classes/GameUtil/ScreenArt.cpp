/*
 * Counts how many screens use each art file and drops it from the engine's cache with the last
 * one. hold notes a file and raises a count shared by all ScreenArt objects; release lowers it
 * again.
 */
#include "GameUtil/ScreenArt.h"

#include <map>

#include "engine/animation/Armature.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

int& userCount(const std::string& file) {
    // Never deleted, so a ScreenArt destroyed during program exit can still use it. A file not
    // seen before starts at 0.
    static auto* counts = new std::map<std::string, int>;
    return (*counts)[file];
}

} // namespace

void ScreenArt::addSheet(const std::string& file) {
    hold(Kind::Sheet, file);
    SpriteFrameCache::shared().addSheet(file);
}

void ScreenArt::addArmature(const std::string& file) {
    hold(Kind::Armature, file);
    ArmatureCache::shared().addFile(file);
}

std::string ScreenArt::texture(const std::string& file) {
    hold(Kind::Texture, file);
    return file;
}

std::string ScreenArt::armature(const std::string& file) {
    hold(Kind::Armature, file);
    return file;
}

void ScreenArt::hold(Kind kind, const std::string& file) {
    // A screen counts once per kind and file, however often it asks.
    if (contains(held_, std::pair(kind, file))) return;
    held_.emplace_back(kind, file);
    ++userCount(file);
}

void ScreenArt::release() {
    // The list is emptied first, so the destructor's release after an early one finds nothing to
    // lower twice.
    for (const auto& [kind, file] : std::exchange(held_, {})) {
        if (--userCount(file) > 0) continue;
        switch (kind) {
            case Kind::Sheet:
                SpriteFrameCache::shared().removeSheetAndTexture(file);
                break;
            case Kind::Armature:
                ArmatureCache::shared().removeFile(file);
                break;
            case Kind::Texture:
                TextureCache::shared().remove(file);
                break;
        }
    }
}
