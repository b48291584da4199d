/*
 * Finds animations by name and loads rig files, leaving the parsing to `parseRig` and logging the
 * reason it gives.
 */
#include "engine/files/Rig.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

namespace engine {

const Rig::Animation* Rig::findAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations) {
        // The pointer leads into `animations`, so it holds only while that list is unchanged.
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

std::optional<Rig> readRig(std::string_view fileName) {
    const auto text = FileSystem::shared().read(fileName);
    if (!text) {
        reportMissing("animation", fileName);
        return std::nullopt;
    }
    std::string fault;
    auto rig = parseRig(*text, fileName, fault);
    if (!rig) log("%s is not a usable animation: %s", std::string(fileName).c_str(), fault.c_str());
    return rig;
}

} // namespace engine
