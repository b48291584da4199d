#pragma once

#include <string>

#include "engine/core/Containers.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

/// Keeps the engine's programs, and the game's by key, for the whole process.
class ShaderCache {
public:
    static ShaderCache& shared();

    /// Null when there is none.
    ShaderProgram* find(const std::string& key) const { return programs_.get(key); }
    /// A key is never replaced, since nodes do not keep their programs.
    void add(const std::string& key, ShaderProgram* program);

    ShaderProgram* getTextureProgram() const { return texture_; }
    /// Ignores the vertex colour, which makes it cheaper in software.
    ShaderProgram* getUntintedProgram() const { return untinted_; }
    ShaderProgram* getColorProgram() const { return color_; }
    /// Draws only the pixels whose texture alpha is above the threshold, which is set for all its users.
    ShaderProgram* getAlphaTestProgram(float threshold) const;

private:
    ShaderCache();

    RefPtr<ShaderProgram> texture_;
    RefPtr<ShaderProgram> untinted_;
    RefPtr<ShaderProgram> color_;
    RefPtr<ShaderProgram> alphaTest_;
    Map<std::string, ShaderProgram> programs_;
};

} // namespace engine
