#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;

namespace {

/// An armature lies in a folder of its own name, but for two.
std::string folderOf(const std::string& armature) {
    if (armature == "Bomb") return "PropsBomb";
    return armature == "fogbomb" ? "FogBomb" : armature;
}

} // namespace

Sprite* addSprite(Node& parent, const std::string& frameName, Point position, int zOrder) {
    return addAt(parent, Sprite::createWithSpriteFrameName(frameName), position, zOrder);
}

Armature* createArmature(const std::string& name) {
    return Armature::createFromFile("GameAnimation/" + folderOf(name) + "/" + name + ".ExportJson");
}

Armature* createLoop(const std::string& armature, const std::string& animation) {
    Armature* loop = createArmature(armature);
    if (loop) loop->playLoop(animation);
    return loop;
}

Armature* playClip(const Clip& clip, Node& parent, Point position, int zOrder) {
    Armature* armature = addAt(parent, createArmature(clip.armature), position, zOrder);
    if (!armature) return nullptr;
    armature->playOnce(clip.animation);
    armature->runAction(sequence(delay(clip.seconds), removeSelf()));
    return armature;
}
