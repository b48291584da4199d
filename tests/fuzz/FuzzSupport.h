#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What the fuzz targets share. Each target checks round trips as well as crashes: what a reader accepts, the
/// matching writer must give back in a form that reads the same.
namespace fuzz {

/// The bytes as text, cut at the first zero as a C string would be.
inline std::string textOf(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(text.find('\0') == std::string::npos ? size : text.find('\0'));
    return text;
}

/// A fresh folder under TMPDIR for the files that a target writes; it ends with a slash.
std::string scratchFolder();

/// Stops the run with the message, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* message);

/// Sends the engine's log nowhere: readers log every fault that they meet, which would drown libFuzzer's output.
void quietLog();

/// Empties the engine's autorelease pool, as the end of a frame does.
void endFrame();

} // namespace fuzz
