/*
 * Keeps loaded rigs by file path and makes armatures from them, either by file, loading on demand,
 * or by the name inside the rig, which works only after its file was added.
 */
#include "engine/animation/Armature.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

ArmatureCache& ArmatureCache::shared() {
    // Never deleted, so it outlives other static objects at exit.
    static auto* cache = new ArmatureCache;
    return *cache;
}

RigData* ArmatureCache::addFile(const std::string& file) {
    if (!files_.contains(file)) files_.set(file, RigData::loadArmature(file));
    return files_.get(file);
}

void ArmatureCache::removeFile(const std::string& file) {
    // This reference keeps the rig alive while its sheet names are read, although the map has let
    // go of it.
    const RefPtr<RigData> data = files_.erase(file);
    if (!data) return;
    for (const std::string& sheet : data->getRig().sheets) {
        if (folderOf(sheet) == folderOf(file)) SpriteFrameCache::shared().removeSheetAndTexture(sheet);
    }
}

RigData* ArmatureCache::find(const std::string& name) const {
    // If two files hold the same name, the first in the map's order is taken.
    for (const auto [file, data] : files_) {
        if (data->getRig().name == name) return data;
    }
    return nullptr;
}

Armature* Armature::create(const std::string& name) {
    RigData* data = ArmatureCache::shared().find(name);
    if (!data) reportMissing("animation", name);
    return data ? make<Armature>(data) : nullptr;
}

Armature* Armature::createFromFile(const std::string& file) {
    RigData* data = ArmatureCache::shared().addFile(file);
    return data ? make<Armature>(data) : nullptr;
}

} // namespace engine
