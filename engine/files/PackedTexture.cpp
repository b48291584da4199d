/*
 * Writes and reads a texture file: a header copied as raw memory, then a zstd frame. `serialize`
 * compresses, takes the checksum and enciphers, in that order; `parse` deciphers before it
 * compares the checksum. The checksum also seeds the cipher, so it must be final before
 * `applyCipher` runs and is itself stored in clear. `parse` keeps the frame compressed, and the
 * pixels are unpacked only in `unpack`.
 */
#include "engine/files/PackedTexture.h"

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The header goes to and from the file without any swapping of bytes.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "TWTX";
constexpr std::uint32_t kEnciphered = 1;
constexpr std::uint32_t kOpaque = 2;

struct Header {
    char magic[4];
    std::uint32_t flags;
    std::uint32_t width, height;
    std::uint32_t nominalWidth, nominalHeight;
    std::uint32_t checksum;
};

std::uint32_t checksumOf(const Header& header, std::string_view frame) {
    // One CRC runs over the 24 bytes before `checksum` and carries on through the frame.
    const uLong ofHeader = crc32_z(0, reinterpret_cast<const Bytef*>(&header), offsetof(Header, checksum));
    return static_cast<std::uint32_t>(crc32_z(ofHeader, reinterpret_cast<const Bytef*>(frame.data()), frame.size()));
}

/// Its own inverse. The stream starts from the checksum, so that no two files share it.
void applyCipher(std::string& bytes, const TextureKey& key, std::uint32_t checksum) {
    std::uint64_t state = checksum;
    for (std::size_t at = 0; at < bytes.size(); at += sizeof state) {
        // The four key words take turns, one for each eight bytes: bytes 0 to 7 use key[0], and so
        // do bytes 32 to 39.
        state = (state ^ key[at / sizeof state % key.size()]) * 0x9e3779b97f4a7c15 + 1;
        state ^= state >> 29;
        // The last block may be short: 13 bytes are done as 8 and then 5.
        const std::size_t count = std::min(sizeof state, bytes.size() - at);
        for (std::size_t i = 0; i < count; ++i) bytes[at + i] ^= static_cast<char>(state >> 8 * i);
    }
}

} // namespace

std::string PackedTexture::serialize(const Image& image, Size nominalSize, const std::optional<TextureKey>& key,
                                     int compressionLevel) {
    // Room for the worst case, cut back below to the size written.
    std::string frame(ZSTD_compressBound(image.pixels.size()), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), image.pixels.data(), image.pixels.size(), compressionLevel));

    Header header{};
    kMagic.copy(header.magic, sizeof header.magic);
    header.flags = (key ? kEnciphered : 0) | (image.isOpaque() ? kOpaque : 0);
    header.width = image.width;
    header.height = image.height;
    header.nominalWidth = std::lround(nominalSize.width);
    header.nominalHeight = std::lround(nominalSize.height);
    // Needs the other fields filled in and the frame still plain, because `parse` recomputes it
    // from those.
    header.checksum = checksumOf(header, frame);
    if (key) applyCipher(frame, *key, header.checksum);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + frame;
}

bool PackedTexture::recognizes(std::string_view bytes) {
    return bytes.starts_with(kMagic);
}

std::optional<PackedTexture> PackedTexture::parse(std::string_view bytes, const std::optional<TextureKey>& key,
                                                  std::string_view name) {
    const auto refuse = [name](const char* reason) {
        log("Cannot read the texture %s: %s", std::string(name).c_str(), reason);
        return std::nullopt;
    };

    Header header;
    if (!recognizes(bytes) || bytes.size() < sizeof header) return refuse("it has no header");
    std::memcpy(&header, bytes.data(), sizeof header);
    // The arguments widen to 64 bits, so a word above the range of int stays a large positive
    // number and is refused before the casts below.
    if (!Image::allowsSize(header.width, header.height) ||
        !Image::allowsSize(header.nominalWidth, header.nominalHeight)) {
        return refuse("its size is out of range");
    }

    PackedTexture texture;
    texture.width_ = static_cast<int>(header.width);
    texture.height_ = static_cast<int>(header.height);
    texture.nominalSize_ = {header.nominalWidth, header.nominalHeight};
    texture.opaque_ = header.flags & kOpaque;
    texture.frame_ = bytes.substr(sizeof header);
    if (header.flags & kEnciphered) {
        if (!key) return refuse("it is enciphered and there is no key");
        applyCipher(texture.frame_, *key, header.checksum);
    }
    if (checksumOf(header, texture.frame_) != header.checksum) return refuse("it is damaged or has another key");
    // Reads the size that the frame declares, without unpacking it. For an unknown size or an
    // error zstd gives values near 2^64, which no product here reaches.
    if (ZSTD_getFrameContentSize(texture.frame_.data(), texture.frame_.size()) != 4ull * header.width * header.height) {
        return refuse("its pixels do not match its size");
    }
    return texture;
}

std::optional<Image> PackedTexture::unpack() const {
    Image image(width_, height_);
    const std::size_t size = ZSTD_decompress(image.pixels.data(), image.pixels.size(), frame_.data(), frame_.size());
    // A zstd error code is a huge size_t, so this one comparison catches errors as well as short
    // output.
    if (size != image.pixels.size()) return std::nullopt;
    return image;
}

} // namespace engine
