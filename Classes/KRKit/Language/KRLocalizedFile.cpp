/*
 * Turns a file name into that of its variant for the current language by putting a suffix such as
 * "_Ru" before the extension. The suffix table is filled once from the language list and can be
 * changed afterwards; the language and the file's existence are looked up anew at each call.
 */
#include "KRKit/Language/KRLocalizedFile.h"

#include "engine/files/FileSystem.h"

namespace korvane {
namespace {

/// The place of the extension's dot, if there is one. A compressed file has a double extension, such as ".pvr.ccz".
std::size_t extensionStart(std::string_view name) {
    const std::size_t last = name.rfind('.');
    if (!name.ends_with(".ccz") && !name.ends_with(".gz")) return last;
    // In "a.pvr.ccz" the last dot is at 5 and the inner search finds 1, so 1 is returned. In
    // "a.ccz" the inner search gives npos, the largest value, and the minimum keeps 1.
    return std::min(last, name.substr(0, last).rfind('.'));
}

} // namespace

KRLocalizedFile* KRLocalizedFile::sharedInstance() {
    static auto* instance = new KRLocalizedFile;
    return instance;
}

KRLocalizedFile::KRLocalizedFile() {
    for (const LanguageNames& language : kLanguages) suffixes_[language.type] = std::string("_") + language.code;
}

std::string KRLocalizedFile::getSuffix(KRLanguageType language) const {
    const auto found = suffixes_.find(language);
    return found == suffixes_.end() ? "" : found->second;
}

void KRLocalizedFile::setSuffixForLanguage(const char* suffix, KRLanguageType language) {
    if (suffix) suffixes_[language] = suffix;
}

std::string KRLocalizedFile::getLocalizedFile(const std::string& name) const {
    const std::string suffix = getSuffix(KRLanguageHelper::getCurrentLanguage());
    // Keeps "Help_Ru.fnt" from becoming "Help_Ru_Ru.fnt".
    if (suffix.empty() || name.find(suffix) != std::string::npos) return name;

    const std::size_t extension = extensionStart(name);
    if (extension == std::string::npos) return name + suffix;

    for (const std::string& tried : {suffix, getSuffix(KRLanguageType::English)}) {
        std::string variant = std::string(name).insert(extension, tried);
        if (engine::FileSystem::shared().exists(variant)) return variant;
    }
    return name;
}

} // namespace korvane
