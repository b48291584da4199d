#pragma once

#include <array>
#include <string>

namespace korvane {

/// The numbers are saved with the player's settings.
enum class KRLanguageType {
    NotChosen = 0,
    English = 1,
    Chinese = 2,
    TraditionalChinese = 3,
    Russian = 4,
    Spanish = 5,
    Arabic = 6,
    Portuguese = 7,
    French = 8,
    Italian = 9,
};

/// How a language is spelt in the places that name it.
struct LanguageNames {
    KRLanguageType type;
    const char* name;
    /// In text lists, and after "_" in the names of localized files.
    const char* code;
    /// In the names of caption pictures.
    const char* pictureSuffix;
    /// As the system reports it.
    const char* isoCode;
};

inline constexpr std::array<LanguageNames, 9> kLanguages = {{
    {KRLanguageType::English, "English", "En", "en", "en"},
    {KRLanguageType::Chinese, "Chinese", "Zh", "zh", "zh"},
    {KRLanguageType::TraditionalChinese, "TraditionalChinese", "TZh", "tzh", "zh"},
    {KRLanguageType::Russian, "Russian", "Ru", "ru", "ru"},
    {KRLanguageType::Spanish, "Spanish", "Sp", "sp", "es"},
    {KRLanguageType::Arabic, "Arabic", "Ar", "ar", "ar"},
    {KRLanguageType::Portuguese, "Portuguese", "Pt", "pt", "pt"},
    {KRLanguageType::French, "French", "Fr", "fr", "fr"},
    {KRLanguageType::Italian, "Italian", "It", "it", "it"},
}};

/// English stands in for a number that is no language.
const LanguageNames& languageNames(KRLanguageType type);

/// The language of the interface. Any thread may ask for it.
class KRLanguageHelper {
public:
    /// The system's language, until one is set.
    static KRLanguageType getCurrentLanguage();
    /// A change drops the cached texts.
    static void setCurrentLanguage(KRLanguageType type);
    /// The English name; empty for a number that is no language.
    static std::string getLanguageName(KRLanguageType type);
};

} // namespace korvane
