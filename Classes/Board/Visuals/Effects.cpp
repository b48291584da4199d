/*
 * Builds the sprites, frame loops and armature animations that the board shows, passing null on
 * where the art can't be loaded. The helpers build on one another: playClip goes through
 * createArmature and addAt, createLoop through createArmature, and createFrameLoop through
 * frameLoop. Loops and spins have no end of their own, while a clip takes itself off the screen.
 */
#include "Board/Visuals/Effects.h"

#include <cmath>

#include "Board/Visuals/AnimationUtil.h"
#include "engine/render/SpriteAnimation.h"

using namespace engine;
using namespace engine::actions;

namespace {

/// An armature lies in a folder of its own name, but for two.
std::string folderOf(const std::string& armature) {
    // "Bomb" is thus loaded from GameAnimation/PropsBomb/Bomb.ExportJson, with only the folder
    // renamed.
    if (armature == "Bomb") return "PropsBomb";
    return armature == "fogbomb" ? "FogBomb" : armature;
}

} // namespace

Sprite* addSprite(Node& parent, const std::string& frameName, Point position, int zOrder) {
    return addAt(parent, Sprite::createWithSpriteFrameName(frameName), position, zOrder);
}

Action* frameLoop(const std::string& name, int count, float delay) {
    SpriteAnimation* frames =
        AnimationUtil::createAnimationWithFameNameAndFrameNum("BubbleLayer/" + name, count, delay);
    return frames ? repeatForever(animate(frames)) : animate(nullptr);
}

Sprite* createFrameLoop(const std::string& name, int count, float delay) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("BubbleLayer/" + name + "1.png");
    if (sprite) sprite->runAction(frameLoop(name, count, delay));
    return sprite;
}

void spin(Node* node, float seconds) {
    // A duration can't be negative, so the sign moves to the angle: -4 seconds becomes a turn of
    // -360 degrees in 4 seconds.
    if (node) node->runAction(repeatForever(rotateBy(std::abs(seconds), std::copysign(360.0f, seconds))));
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
    // Removal goes by clip.seconds and not by the end of the animation, so too short a time cuts
    // it off.
    armature->runAction(sequence(delay(clip.seconds), removeSelf()));
    return armature;
}
