#pragma once

#include <string>

namespace engine {

/// The two-letter code of the user's language, from LC_ALL, LC_MESSAGES or LANG; "en" when they name none.
std::string systemLanguage();

} // namespace engine
