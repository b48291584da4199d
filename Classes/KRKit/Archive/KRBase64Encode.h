#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Base64 with the standard alphabet, padding and no line breaks, as archives use it.
class KRBase64Encode {
public:
    static std::string encode(std::string_view bytes);
    /// No bytes, with a log line, when decodeBase64 fails.
    static std::string decode(std::string_view text);
    /// Skips foreign characters and ends at the first "="; without one, a last group that is incomplete is dropped.
    /// Fails when that "=" follows a lone character.
    static std::optional<std::string> decodeBase64(std::string_view text);
};

} // namespace korvane
