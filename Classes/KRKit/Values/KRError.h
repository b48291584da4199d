/*
 * Describes a failure as an engine object whose explanations sit in a dictionary under the fixed
 * keys declared here. The two localized getters look up those keys through textFor.
 */
#pragma once

#include <string>

#include "engine/core/Values.h"

namespace korvane {

inline constexpr const char* KRErrorDomainDefault = "KRErrorDomainDefault";
inline constexpr const char* KRJsonErrorDomain = "KRJsonErrorDomain";
inline constexpr const char* KRLocalizedDescriptionKey = "KRLocalizedDescriptionKey";
inline constexpr const char* KRLocalizedFailureReasonErrorKey = "KRLocalizedFailureReasonErrorKey";

/// A failure: a code within a domain, and optional texts that explain it.
class KRError : public engine::Object {
public:
    // Gives code 0 in the default domain, without user info.
    KRError() = default;
    KRError(std::string domain, int code, engine::Dictionary* userInfo)
        : code_(code), domain_(std::move(domain)), userInfo_(userInfo) {}

    int code() const { return code_; }
    const std::string& domain() const { return domain_; }
    engine::Dictionary* userInfo() const { return userInfo_; }

    /// Null when the user info has no such text.
    engine::String* localizedDescription() const { return textFor(KRLocalizedDescriptionKey); }
    engine::String* localizedFailureReason() const { return textFor(KRLocalizedFailureReasonErrorKey); }

private:
    // The user info is optional, so it is checked before the look-up.
    engine::String* textFor(const char* key) const { return userInfo_ ? userInfo_->get<engine::String>(key) : nullptr; }

    int code_ = 0;
    std::string domain_ = KRErrorDomainDefault;
    // The counted reference keeps the dictionary alive as long as the error; userInfo() hands out
    // a plain pointer that does not extend its life.
    engine::RefPtr<engine::Dictionary> userInfo_;
};

} // namespace korvane
