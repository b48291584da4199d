/*
 * A picture is measured before it is decoded: its first bytes choose the PNG or the JPEG walk,
 * which checks the structure and the allowed size. Only bytes that pass reach SDL_image. Saving
 * encodes into memory first, so a failed encoding leaves the file on disk as it was.
 */
#include "engine/render/ImageFile.h"

#include <SDL_image.h>
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    // The cast stops a byte of 0x80 or more from being sign-extended over the higher bits. The
    // bytes 01 02 give 258.
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Size> allowedSize(std::uint32_t width, std::uint32_t height) {
    if (!Image::allowsSize(width, height)) return std::nullopt;
    return Size{width, height};
}

/// A chunk is a length, a type, data and a checksum. The first one must be the header, and the last one there.
std::optional<Size> measurePng(std::string_view chunks) {
    // Four bytes each for the length, the type and the checksum.
    constexpr std::size_t kFraming = 12;
    if (chunks.size() < kFraming + 8 || chunks.substr(4, 4) != "IHDR") return std::nullopt;
    const std::optional<Size> size = allowedSize(bigEndian(chunks, 8, 4), bigEndian(chunks, 12, 4));
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndian(chunks, 0, 4);
        // The loop condition keeps this subtraction from wrapping, whereas adding the framing to a
        // huge length could overflow a 32-bit size.
        if (length > chunks.size() - kFraming) break;
        // The checksum covers the type and the data, but not the length.
        const std::string_view checked = chunks.substr(4, 4 + length);
        const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        if (checksum != bigEndian(chunks, 8 + length, 4)) break;
        // The size is still empty here when the header asked for more than is allowed.
        if (checked.starts_with("IEND")) return size;
        chunks.remove_prefix(kFraming + length);
    }
    return std::nullopt;
}

/// A segment is 0xff, a marker and a length. The size stands in the one that starts the frame.
std::optional<Size> measureJpeg(std::string_view segments) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    // Nine bytes reach to the end of the width: marker, length, one byte of precision, height,
    // width.
    while (segments.size() >= 9 && segments.front() == '\xff') {
        const std::uint32_t marker = bigEndian(segments, 0, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // The end marker may stand anywhere after the frame header, so extra bytes behind the
            // picture do no harm.
            if (segments.rfind(kJpegEnd) == std::string_view::npos) break;
            return allowedSize(bigEndian(segments, 7, 2), bigEndian(segments, 5, 2));
        }
        // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        // The minimum keeps a length beyond the end from making remove_prefix overrun, and even a
        // length of 0 advances by two.
        segments.remove_prefix(std::min<std::size_t>(segments.size(), 2 + bigEndian(segments, 2, 2)));
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> measureImage(std::string_view bytes, std::string_view name) {
    std::optional<Size> size;
    if (bytes.starts_with(kPngSignature)) size = measurePng(bytes.substr(kPngSignature.size()));
    if (bytes.starts_with(kJpegStart)) size = measureJpeg(bytes.substr(kJpegStart.size()));
    if (!size)
        log("Cannot read the picture %s: it is damaged, too large or of no known kind", std::string(name).c_str());
    return size;
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view name) {
    if (!measureImage(bytes, name)) return std::nullopt;
    // The true hands the stream to SDL_image, which closes it on failure too.
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
    std::optional<Image> image = surface ? toImage(*surface) : std::nullopt;
    if (!image) log("Cannot decode the picture %s: %s", std::string(name).c_str(), SDL_GetError());
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // Room for pixels that do not compress at all, a filter byte for each row, and the framing.
    std::string bytes(image.pixels.size() + image.pixels.size() / 64 + 2 * image.height + 1024, '\0');
    const Surface surface = toSurface(image);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The false leaves the stream open, because its position afterwards tells how many bytes were
    // written.
    const bool encoded = surface && out && IMG_SavePNG_RW(surface.get(), out, false) == 0;
    if (encoded) bytes.resize(SDL_RWtell(out));
    if (out) SDL_RWclose(out);
    if (!encoded) log("Cannot encode the picture %s: %s", path.c_str(), SDL_GetError());
    return encoded && FileSystem::shared().write(path, bytes);
}

} // namespace engine
