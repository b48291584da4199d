/*
 * Reads the user's language from the environment, taking the first variable that is set and not
 * empty.
 */
#include "engine/text/Locale.h"

#include <cstdlib>

namespace engine {

std::string systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

std::string systemLanguage() {
    const std::string locale = systemLocale();
    // "zh_TW.UTF-8" is cut to "zh"; "C" is too short and gives "en".
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    return language.size() == 2 ? language : "en";
}

} // namespace engine
