/*
 * Puts the current language into what screens show: picture names get their suffix from the
 * language table, and texts come from the shared KRLocalizedString, which also reports missing
 * ones.
 */
#include "KRKit/Language/Localized.h"

#include "KRKit/Language/KRLocalizedString.h"
#include "KRKit/Util/KRStringUtil.h"

namespace korvane {

std::string localized(std::string pattern) {
    const char* suffix = languageNames(KRLanguageHelper::getCurrentLanguage()).pictureSuffix;
    return KRStringUtil::stringByReplacingOccurrencesOfString(std::move(pattern), "{}", suffix);
}

std::string localizedText(const std::string& key, const char* file) {
    return KRLocalizedString::sharedInstance()->getLocalizedString(key, file);
}

} // namespace korvane
