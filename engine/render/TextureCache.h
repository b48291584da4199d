#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Containers.h"
#include "engine/files/PackedTexture.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by file name: packed ones, PNG and JPEG. Removing one does not disturb the sprites that show it.
class TextureCache {
public:
    static TextureCache& shared();

    /// The key of enciphered textures.
    void setKey(const TextureKey& key) { key_ = key; }

    /// Null, and reported as a missing picture, when the file is absent or damaged.
    Texture* load(const std::string& name);
    /// The same without the report, for a file that need not exist.
    Texture* tryLoad(const std::string& name);
    /// Takes the bytes of a picture file from elsewhere, unless the name is cached already. Null when they are damaged.
    Texture* loadFromBytes(const std::string& name, std::string bytes);

    /// Null when it is not loaded.
    Texture* find(const std::string& name) const { return textures_.get(name); }
    void remove(const std::string& name) { textures_.erase(name); }
    void removeAll() { textures_.clear(); }

private:
    Map<std::string, Texture> textures_;
    std::optional<TextureKey> key_;
};

} // namespace engine
