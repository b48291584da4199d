#include "engine/text/Locale.h"

#include <cstdlib>

namespace engine {

std::string systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
        return language.size() == 2 ? language : "en";
    }
    return "en";
}

} // namespace engine
