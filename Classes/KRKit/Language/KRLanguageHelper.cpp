#include "KRKit/Language/KRLanguageHelper.h"

#include <algorithm>
#include <atomic>

#include "KRKit/Language/KRLocalizedString.h"
#include "KRKit/Services/KRGameCommon.h"
#include "engine/text/Locale.h"

namespace korvane {
namespace {

std::atomic<KRLanguageType> currentLanguage = KRLanguageType::NotChosen;

KRLanguageType platformLanguage() {
    const auto found = std::ranges::find(kLanguages, engine::systemLanguage(), &LanguageNames::isoCode);
    if (found == kLanguages.end()) return KRLanguageType::English;
    const bool isTraditional = found->type == KRLanguageType::Chinese && KRGameCommon::isTraditionalChineseLanguage();
    return isTraditional ? KRLanguageType::TraditionalChinese : found->type;
}

} // namespace

const LanguageNames& languageNames(KRLanguageType type) {
    const auto found = std::ranges::find(kLanguages, type, &LanguageNames::type);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

KRLanguageType KRLanguageHelper::getCurrentLanguage() {
    auto notChosen = KRLanguageType::NotChosen;
    if (currentLanguage == notChosen) currentLanguage.compare_exchange_strong(notChosen, platformLanguage());
    return currentLanguage;
}

void KRLanguageHelper::setCurrentLanguage(KRLanguageType type) {
    if (currentLanguage.exchange(type) != type) KRLocalizedString::releaseCache();
}

std::string KRLanguageHelper::getLanguageName(KRLanguageType type) {
    const LanguageNames& names = languageNames(type);
    return names.type == type ? names.name : "";
}

} // namespace korvane
