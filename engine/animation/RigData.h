#pragma once

#include <string>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/files/Rig.h"

namespace engine {

class SpriteFrame;

/// A rig together with its pictures, shared by all the nodes that show it. It never changes.
class RigData : public Object {
public:
    /// Loads the sheets that the file names. Null, with a log line, when the file or a sheet is absent or damaged.
    static RigData* loadArmature(const std::string& file);
    /// Loads the sheet `atlasFile` too. `scale` is design points for each pixel of the art.
    static RigData* loadSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale);

    RigData(Rig rig, float scale);

    const Rig& getRig() const { return rig_; }
    float getScale() const { return scale_; }
    /// By index into the rig's images. Null for -1, and for a picture that the sheets lack.
    SpriteFrame* getFrame(int image) const { return image < 0 ? nullptr : frames_[image].get(); }

private:
    Rig rig_;
    float scale_;
    Vector<SpriteFrame> frames_;
};

} // namespace engine
