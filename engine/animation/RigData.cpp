/*
 * Joins a parsed rig with its pictures. The sheets are loaded before the object is made, because
 * the constructor looks up the frames by name.
 */
#include "engine/animation/RigData.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

RigData* withPictures(std::optional<Rig> rig, float scale) {
    const auto load = [](const std::string& sheet) { return SpriteFrameCache::shared().addSheet(sheet); };
    if (!rig || !std::ranges::all_of(rig->sheets, load)) return nullptr;
    return make<RigData>(std::move(*rig), scale);
}

} // namespace

RigData* RigData::loadArmature(const std::string& file) {
    return withPictures(readRig(file), 1 / Rig::kPixelsPerPoint);
}

RigData* RigData::loadSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto rig = readRig(jsonFile);
    // An atlas that the rig already names is not listed twice.
    if (rig && !contains(rig->sheets, atlasFile)) rig->sheets.push_back(atlasFile);
    return withPictures(std::move(rig), scale);
}

RigData::RigData(Rig rig, float scale) : rig_(std::move(rig)), scale_(scale) {
    // Adds one entry for each image, in the same order, so that the rig's image indices also fit
    // `frames_`.
    for (const std::string& image : rig_.images) frames_.push_back(SpriteFrameCache::shared().get(image));
}

} // namespace engine
