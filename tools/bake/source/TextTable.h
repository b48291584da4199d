#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "tools/bake/source/Words.h"

namespace bake {

struct Language {
    /// In sources and frame names.
    std::string_view tag;
    /// In the text lists.
    std::string_view listCode;
    /// For shaping and line breaking.
    const char* locale;
};

inline constexpr std::array<Language, 9> kLanguages = {{{"en", "En", "en"},
                                                        {"zh", "Zh", "zh-cn"},
                                                        {"tzh", "TZh", "zh-tw"},
                                                        {"ru", "Ru", "ru"},
                                                        {"sp", "Sp", "es"},
                                                        {"ar", "Ar", "ar"},
                                                        {"pt", "Pt", "pt"},
                                                        {"fr", "Fr", "fr"},
                                                        {"it", "It", "it"}}};

/// Throws an Error for an unknown tag.
const Language& languageOf(std::string_view tag);

/// One text in all languages.
struct TextEntry {
    std::string key;
    std::string place;
    /// The text lists that it goes into, and the bitmap fonts that show it.
    std::vector<std::string> lists;
    std::vector<std::string> fonts;
    /// Above 0 when a bitmap label shows its Arabic: the most letters in a line.
    int columns = 0;
    /// By language tag.
    Params texts;

    const std::string& in(const Language& language) const { return texts.find(language.tag)->second; }
    /// As a text list holds it.
    std::string storedIn(const Language& language) const;
};

/// All texts, by "topic.key".
class TextTable {
public:
    /// Adds the entries of one topic file. An entry that lacks a language is an Error.
    void read(const std::string& path);

    const TextEntry& get(const std::string& name) const;
    const std::map<std::string, TextEntry>& getEntries() const { return entries_; }

private:
    std::map<std::string, TextEntry> entries_;
};

/// Turns each backslash and "n" into a line break.
std::string withLineBreaks(std::string text);

} // namespace bake
