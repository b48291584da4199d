#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of all loaded sheets, by name. Loading is not counted: one removal undoes any number of loads.
/// Where two sheets have a frame of one name, the sheet loaded first provides it.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Loads a ".plist" and its texture. False, and reported as a missing picture, when either is absent or damaged.
    bool addSheet(const std::string& name);
    /// Leaves the texture in the texture cache.
    void removeSheet(const std::string& name);
    /// Removes the sheet, and from the texture cache the ".pvr.ccz" of the same name.
    void removeSheetAndTexture(const std::string& name);
    bool hasSheet(const std::string& name) const;

    /// Null, and reported as a missing picture, when no loaded sheet has the frame.
    SpriteFrame* get(const std::string& name) const;
    /// The same without the report, for a frame that need not exist.
    SpriteFrame* find(const std::string& name) const;

private:
    struct Sheet {
        std::string name;
        Vector<SpriteFrame> frames;
    };

    void index(const Sheet& sheet);

    std::vector<Sheet> sheets_;
    std::unordered_map<std::string, SpriteFrame*> frames_;
};

} // namespace engine
