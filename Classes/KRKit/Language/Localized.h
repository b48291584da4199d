#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "KRKit/Language/KRLanguageHelper.h"

// The short ways for a screen to say what differs by language.

namespace korvane {

inline constexpr const char* kKRLocalizedDefaultPlist = "Text/KRLocalizedText.plist";

/// A picture's name with "{}" replaced by the current language's suffix: en, zh, tzh, ru, sp, ar, pt, fr or it.
///     localized("PauseAlert/play_{}.png")
std::string localized(std::string pattern);

/// The text of a key in the current language; empty when the list lacks it.
std::string localizedText(const std::string& key, const char* file = kKRLocalizedDefaultPlist);

/// The current language's value: its own if the table has one, else the English.
///     byLanguage(1.0f, {{KRLanguageType::Russian, 0.8f}, {KRLanguageType::Arabic, 0.9f}})
template <class T>
T byLanguage(T english, std::initializer_list<std::pair<KRLanguageType, std::type_identity_t<T>>> others) {
    const KRLanguageType current = KRLanguageHelper::getCurrentLanguage();
    for (const auto& [language, value] : others) {
        if (language == current) return value;
    }
    return english;
}

} // namespace korvane
