#pragma once

#include <map>
#include <string>

#include "KRKit/Language/KRLanguageHelper.h"

namespace korvane {

/// Finds the current language's variant of a file: "Help.fnt" may stand for "Help_Ru.fnt".
class KRLocalizedFile {
public:
    static KRLocalizedFile* sharedInstance();

    /// Empty when the language has none.
    std::string getSuffix(KRLanguageType language) const;
    /// A null suffix is ignored.
    void setSuffixForLanguage(const char* suffix, KRLanguageType language);

    /// The variant if it exists, else the English one if that exists, else the name itself.
    /// A name without an extension gets the suffix unchecked.
    std::string getLocalizedFile(const std::string& name) const;

private:
    KRLocalizedFile();

    std::map<KRLanguageType, std::string> suffixes_;
};

} // namespace korvane
