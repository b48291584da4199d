/*
 * Taps through the consent dialog to show that reading the policy and pressing back give no
 * consent, while accepting does.
 */
#include <gmock/gmock.h>

#include "Dialogs/Consent/GDPRConsentAlert.h"
#include "tests/Dialogs/DialogStage.h"

using namespace testing;
using Consent = test::DialogStage;

TEST_F(Consent, OnlyAcceptingGivesItAndThatIsSavedAndReportedOnce) {
    ASSERT_FALSE(gameUser().getIsHaveConsentGDPR());
    auto dialog = open(GDPRConsentAlert::create());
    // Opening may record calls of its own, so they are emptied first and the next check sees those
    // of the tap.
    java.takeCalls();
    tap("ConsentLayer/privary_button_en.png");
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("/PrivacyPolicy.html"), HasSubstr("ClickPrivary")));
    EXPECT_TRUE(dialog->keyBackPressed());
    stage.wait(1);
    EXPECT_FALSE(dialog->getParent());
    EXPECT_FALSE(gameUser().getIsHaveConsentGDPR());

    dialog = open(GDPRConsentAlert::create());
    java.takeCalls();
    tap("ConsentLayer/button_on.png");
    tap("ConsentLayer/button_on.png");
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("Consent"), "event(ConsentGDPR, [Consent], [Accept])"));
    // A fresh DataSource shows that the consent was saved.
    EXPECT_TRUE(DataSource().getGameUser()->getIsHaveConsentGDPR());
    stage.wait(1);
    EXPECT_FALSE(dialog->getParent());
}
