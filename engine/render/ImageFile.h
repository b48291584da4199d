#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/files/Image.h"

/// PNG and JPEG files, told apart by their bytes. A damaged or oversized one gives nothing and a log line with `name`.
namespace engine {

/// The size in pixels, after checking the file's structure but without decoding it.
std::optional<Size> measureImage(std::string_view bytes, std::string_view name);
std::optional<Image> decodeImage(std::string_view bytes, std::string_view name);

/// Replaces the file atomically; a failure is logged.
bool savePng(const Image& image, const std::string& path);

} // namespace engine
