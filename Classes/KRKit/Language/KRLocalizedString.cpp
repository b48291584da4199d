/*
 * Reads text lists and serves single texts from them. Both getters go through find, which takes
 * the mutex and calls load only when the path is not cached; load picks one text for each key and
 * stores the result under the path. The cache does not record the language, so it has to be
 * dropped when the language changes.
 */
#include "KRKit/Language/KRLocalizedString.h"

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"

using namespace engine;

namespace korvane {
namespace {

// Recurses along the fallbacks: TraditionalChinese tries "TZh", "Zh", then "En"; Russian tries
// "Ru", then "En". English ends the recursion, so null means that none of them has a text.
const String* translationIn(const Dictionary& translations, KRLanguageType language) {
    if (const auto* text = translations.get<String>(languageNames(language).code)) return text;
    if (language == KRLanguageType::English) return nullptr;
    const bool isTraditional = language == KRLanguageType::TraditionalChinese;
    return translationIn(translations, isTraditional ? KRLanguageType::Chinese : KRLanguageType::English);
}

} // namespace

KRLocalizedString* KRLocalizedString::sharedInstance() {
    static auto* instance = new KRLocalizedString;
    return instance;
}

std::string KRLocalizedString::getLocalizedString(const std::string& key, const char* file) {
    const std::optional<std::string> text = find(key, file);
    if (!text && !key.empty()) reportMissing("text", key + " in " + (file ? file : kKRLocalizedDefaultPlist));
    return text.value_or("");
}

std::string KRLocalizedString::getLocalizedStringThreadSafe(const std::string& key, const char* file) {
    return find(key, file).value_or("");
}

std::optional<KRLocalizedString::Texts> KRLocalizedString::loadLocalziedStringFile(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const Texts* texts = load(path);
    return texts ? std::optional(*texts) : std::nullopt;
}

void KRLocalizedString::releaseCacheData() {
    const std::lock_guard lock(mutex_);
    cache_.clear();
}

std::optional<std::string> KRLocalizedString::find(const std::string& key, const char* file) {
    const std::string path = file ? file : kKRLocalizedDefaultPlist;
    // Held until the text is copied into the result, because the pointer leads into the cache,
    // which another thread may clear.
    const std::lock_guard lock(mutex_);
    const auto cached = cache_.find(path);
    const Texts* texts = cached == cache_.end() ? load(path) : &cached->second;
    if (!texts || !texts->contains(key)) return std::nullopt;
    return texts->at(key);
}

const KRLocalizedString::Texts* KRLocalizedString::load(const std::string& path) {
    // This may run on any thread, so it must not touch the engine's pool.
    const RefPtr<Object> root = plist::readOwned(path);
    const auto* list = dynamic_cast<Dictionary*>(root.get());
    // Leaving before the cache is touched keeps an earlier copy of the list, and a failed path
    // stays uncached, so the next lookup reads it again.
    if (!list) return nullptr;

    const KRLanguageType language = KRLanguageHelper::getCurrentLanguage();
    Texts& texts = cache_[path] = {};
    for (const auto& [key, value] : *list) {
        const auto* translations = dynamic_cast<Dictionary*>(value.get());
        const String* text = translations ? translationIn(*translations, language) : nullptr;
        // A key without a usable text is left out, so find treats it like a key the list lacks.
        if (text) texts.emplace(key, text->str());
    }
    return &texts;
}

} // namespace korvane
