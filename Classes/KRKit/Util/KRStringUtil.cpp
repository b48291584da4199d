/*
 * Replaces and splits by plain substring search. The copying replace works through the in-place
 * one, and componentsSeparatedByString filters what split returns.
 */
#include "KRKit/Util/KRStringUtil.h"

namespace korvane {

std::string& KRStringUtil::replaceStringWithString(std::string& str, std::string_view text, std::string_view replace) {
    if (text.empty()) return str;
    // The search goes on behind the inserted text. Replacing "a" by "aa" in "aba" gives "aabaa";
    // searching from `at` again would never end.
    for (auto at = str.find(text); at != std::string::npos; at = str.find(text, at + replace.size())) {
        str.replace(at, text.size(), replace);
    }
    return str;
}

std::string KRStringUtil::stringByReplacingOccurrencesOfString(std::string str, std::string_view text,
                                                               std::string_view replace) {
    replaceStringWithString(str, text, replace);
    return str;
}

engine::Array* KRStringUtil::componentsSeparatedByString(std::string_view str, std::string_view separator) {
    if (str.empty()) return nullptr;
    auto* components = engine::Array::create();
    // split returns nothing for an empty separator, so the loop below does not add the text a
    // second time.
    if (separator.empty()) components->addString(std::string(str));
    for (std::string& piece : split(str, separator)) {
        if (!piece.empty()) components->addString(std::move(piece));
    }
    return components;
}

std::vector<std::string> KRStringUtil::split(std::string_view str, std::string_view separator, std::string_view value) {
    std::vector<std::string> pieces;
    if (str.empty() || separator.empty()) return pieces;
    while (true) {
        const auto end = str.find(separator);
        const std::string_view piece = str.substr(0, end);
        // With "," as separator and "x" as value, "a,,b," gives "a", "x", "b", "x": a separator at
        // the end still opens one last piece.
        pieces.emplace_back(piece.empty() ? value : piece);
        if (end == std::string_view::npos) return pieces;
        str.remove_prefix(end + separator.size());
    }
}

} // namespace korvane
