/*
 * Opens the two legal pages through the kit, joining a fixed path to the host from the build
 * settings.
 */
#include "Dialogs/Common/PolicyPages.h"

#include <string>

#include "BuildSettings.h"
#include "KRKit/Services/KRGameCommon.h"

namespace ui {

void openTermsOfUse() {
    korvane::KRGameCommon::openGDPRUrl(std::string(settings::kPolicyHost) + "/TermsOfUse.html");
}

void openPrivacyPolicy() {
    korvane::KRGameCommon::openGDPRUrl(std::string(settings::kPolicyHost) + "/PrivacyPolicy.html");
}

} // namespace ui
