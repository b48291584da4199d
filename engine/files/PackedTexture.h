#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/files/Image.h"

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

/// The contents of a compressed texture file (".pvr.ccz"), checked but not yet unpacked.
///
/// The file is seven little-endian words (magic, flags, width, height, nominal width, nominal height, checksum) and
/// then the pixels as one zstd frame, which may be enciphered. The checksum covers the other words and the plain frame,
/// so it also finds a wrong key. The cipher keeps the art from casual copying, no more.
class PackedTexture {
public:
    /// `nominalSize`, in whole pixels, is what layouts see; the image may be finer than that.
    static std::string serialize(const Image& image, Size nominalSize, const std::optional<TextureKey>& key,
                                 int compressionLevel = 9);

    /// Whether the bytes start like such a file.
    static bool recognizes(std::string_view bytes);
    /// Nothing, and a log line with `name`, when the file is damaged or the key does not fit.
    static std::optional<PackedTexture> parse(std::string_view bytes, const std::optional<TextureKey>& key,
                                              std::string_view name);

    Size getPixelSize() const { return {width_, height_}; }
    Size getNominalSize() const { return nominalSize_; }
    bool isOpaque() const { return opaque_; }

    std::optional<Image> unpack() const;

private:
    int width_ = 0;
    int height_ = 0;
    Size nominalSize_;
    bool opaque_ = false;
    std::string frame_;
};

} // namespace engine
