#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Unpacks zlib or gzip data. Nothing when it is damaged, cut short, or larger than a file may be.
std::optional<std::string> inflateBytes(std::string_view packed);

} // namespace engine
