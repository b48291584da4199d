#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Values.h"

namespace korvane {

/// Replacing and splitting texts.
class KRStringUtil {
public:
    /// Replaces in place, never searching what it has inserted. An empty `text` changes nothing.
    static std::string& replaceStringWithString(std::string& str, std::string_view text, std::string_view replace);
    static std::string stringByReplacingOccurrencesOfString(std::string str, std::string_view text,
                                                            std::string_view replace);

    /// The pieces that are not empty. Null for an empty text; an empty separator leaves the text whole.
    static engine::Array* componentsSeparatedByString(std::string_view str, std::string_view separator);
    /// Every piece, with `value` in place of an empty one. None for an empty text or separator.
    static std::vector<std::string> split(std::string_view str, std::string_view separator,
                                          std::string_view value = "");
};

} // namespace korvane
