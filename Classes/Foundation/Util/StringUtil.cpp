/*
 * Creates the shared instance on first use and cuts texts into engine arrays.
 */
#include "Foundation/Util/StringUtil.h"

StringUtil* StringUtil::sharedStrUtil() {
    static StringUtil* const util = [] {
        auto* made = new StringUtil;
        made->init();
        return made;
    }();
    return util;
}

engine::Array* StringUtil::split(std::string_view text, std::string_view delimiter) {
    auto* pieces = engine::Array::create();
    // "a,b,,c" cut at "," gives "a", "b" and ",c": a delimiter at position 0 ends the loop.
    for (auto end = text.find(delimiter); end != std::string_view::npos && end > 0; end = text.find(delimiter)) {
        pieces->addString(std::string(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    if (!text.empty()) pieces->addString(std::string(text));
    return pieces;
}
