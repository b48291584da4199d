/*
 * Finds textures by name and creates those it lacks. A request goes from load() through tryLoad()
 * to loadFromBytes(), which picks the packed or the image file path. Both read the size at once
 * but leave the pixels to a source that the texture calls when it is drawn, so the file's data
 * stays in memory with the texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

RefPtr<Texture> fromPacked(const std::string& name, std::string_view bytes, const std::optional<TextureKey>& key) {
    std::optional<PackedTexture> packed = PackedTexture::parse(bytes, key, name);
    if (!packed) return nullptr;
    // These are read into locals first because the arguments of one call have no fixed order, and
    // the lambda's capture moves the packed data away.
    const Size pixelSize = packed->getPixelSize();
    const Size nominalSize = packed->getNominalSize();
    const bool opaque = packed->isOpaque();
    return makeOwned<Texture>(name, pixelSize, nominalSize, opaque,
                              [packed = std::move(*packed)] { return packed.unpack(); });
}

RefPtr<Texture> fromImageFile(const std::string& name, std::string bytes) {
    const std::optional<Size> size = measureImage(bytes, name);
    if (!size) return nullptr;
    // Whether the image is opaque is not known before decoding, so it starts as false, and
    // Texture::upload() corrects it.
    return makeOwned<Texture>(name, *size, *size, false,
                              [name, bytes = std::move(bytes)] { return decodeImage(bytes, name); });
}

} // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(const std::string& name) {
    Texture* texture = tryLoad(name);
    if (!texture) reportMissing("picture", name);
    return texture;
}

Texture* TextureCache::tryLoad(const std::string& name) {
    // Looked up before the file is read, so a cached name costs no file access. loadFromBytes()
    // checks again for callers that come to it directly.
    if (Texture* cached = find(name)) return cached;
    std::optional<std::string> bytes = FileSystem::shared().read(name);
    return bytes ? loadFromBytes(name, std::move(*bytes)) : nullptr;
}

Texture* TextureCache::loadFromBytes(const std::string& name, std::string bytes) {
    if (Texture* cached = find(name)) return cached;
    // The content decides the format, not the file extension. The key is used at this point, so
    // setKey() has to come before an enciphered texture is loaded.
    textures_.set(
        name, PackedTexture::recognizes(bytes) ? fromPacked(name, bytes, key_) : fromImageFile(name, std::move(bytes)));
    return find(name);
}

} // namespace engine
