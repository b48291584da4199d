#pragma once

#include <string>

namespace engine {

/// The user's locale, such as "zh_TW.UTF-8", from LC_ALL, LC_MESSAGES or LANG; empty when they name none.
std::string systemLocale();
/// The two-letter code of its language; "en" when it has none.
std::string systemLanguage();

} // namespace engine
