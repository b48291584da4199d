#pragma once

/// The web pages on the policy host. A build without one tells the player that the page is not available.
namespace ui {

void openTermsOfUse();
void openPrivacyPolicy();

} // namespace ui
