#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "KRKit/Language/Localized.h"

namespace korvane {

/// Looks texts up in the package's text lists, which map each key to its text in every language. A list is read once
/// for the current language and cached. Traditional Chinese falls back to Chinese, and every language to English.
class KRLocalizedString {
public:
    using Texts = std::map<std::string, std::string>;

    static KRLocalizedString* sharedInstance();
    static void releaseCache() { sharedInstance()->releaseCacheData(); }

    /// Empty, and reported as missing, when the list lacks the key. A null file is the default list.
    std::string getLocalizedString(const std::string& key, const char* file = nullptr);
    /// The same for any thread, without the report.
    std::string getLocalizedStringThreadSafe(const std::string& key, const char* file = nullptr);

    /// Reads a list anew into the cache, and gives a copy; nothing when it cannot be read.
    std::optional<Texts> loadLocalziedStringFile(const std::string& path);
    void releaseCacheData();

private:
    KRLocalizedString() = default;

    std::optional<std::string> find(const std::string& key, const char* file);
    /// The caller holds the mutex.
    const Texts* load(const std::string& path);

    std::mutex mutex_;
    std::map<std::string, Texts> cache_;
};

} // namespace korvane
