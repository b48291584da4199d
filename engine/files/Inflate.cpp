/*
 * Inflates a whole buffer through one zlib stream, a chunk at a time.
 */
#include "engine/files/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/files/FileSystem.h"

namespace engine {

std::optional<std::string> inflateBytes(std::string_view packed) {
    // Added to the window bits, this makes zlib tell by itself which of the two headers it has.
    constexpr int kDetectHeader = 32;
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && bytes.size() <= FileSystem::kMaxFileSize) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    // Input that is cut short ends the loop with Z_BUF_ERROR, and passing the size limit before
    // the end leaves Z_OK.
    if (status != Z_STREAM_END) return std::nullopt;
    return bytes;
}

} // namespace engine
