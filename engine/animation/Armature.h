#pragma once

#include <string>

#include "engine/animation/RigNode.h"

namespace engine {

/// The loaded armature files (".ExportJson"). Loading is not counted, and live armatures keep what they show.
class ArmatureCache {
public:
    static ArmatureCache& shared();

    /// Loads the file and its sheets, unless it is loaded already. Null when it is absent or damaged.
    RigData* addFile(const std::string& file);
    /// Also removes the sheets that lie beside the file, and their textures.
    void removeFile(const std::string& file);

    /// By the armature's name; null when no loaded file has it.
    RigData* find(const std::string& name) const;

private:
    Map<std::string, RigData> files_;
};

/// An animated picture that is made by name from the ArmatureCache.
class Armature : public RigNode {
public:
    /// Null, and reported as a missing animation, when no loaded file has the name.
    static Armature* create(const std::string& name);
    /// Loads the file first, if need be.
    static Armature* createFromFile(const std::string& file);
    explicit Armature(RigData* data) : RigNode(data) {}
};

} // namespace engine
