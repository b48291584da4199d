#pragma once

#include "GameUtil/ScreenArt.h"

namespace engine {
class Armature;
class Node;
} // namespace engine

/// The pictures and animations of a level, among them those that the board loads as it meets its bubbles.
class LevelArt : public ScreenArt {
public:
    /// From 1; it changes every ten levels.
    static int backgroundIndex(int level);

    void loadResources(int level);
    void releaseResources();
    /// Adds the background and the panel under the booster bar.
    void addBackdrop(engine::Node* layer, int level);
    /// By its path below "GameAnimation/", without the extension. Null when it is missing.
    engine::Armature* createArmature(const std::string& path);
};
