#pragma once

#include "KRKit/Language/KRLocalizedString.h"

/// One of the store's texts, in the current language.
inline std::string storeText(const char* key) {
    return korvane::KRLocalizedString::sharedInstance()->getLocalizedString(key, "Text/InAppPurchase.plist");
}
