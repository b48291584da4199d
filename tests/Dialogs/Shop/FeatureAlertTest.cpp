/*
 * Shows the dialog that recommends another app in two languages, presses its button and checks
 * that the app's address reaches Java and the dialog leaves.
 */
#include "Dialogs/Featured/FeatureAlert.h"

#include "tests/Dialogs/Shop/ShopFixture.h"

using namespace engine;
using namespace korvane;

namespace {

using FeatureAlertTest = ShopFixture;

TEST_F(FeatureAlertTest, NamesTheAppInThePlayersLanguageAndOpensItsPage) {
    const RefPtr<KRAdUnit> app = KRAdUnit::create();
    app->setAppID(String::create("kites"));
    app->setAppNameEn(String::create("Kites"));
    app->setAppNameZh(String::create("风筝"));
    app->setAppUrl(String::create("https://example.org/kites"));

    const struct {
        KRLanguageType language;
        const char* sentence;
        const char* button;
    } cases[] = {{KRLanguageType::French, "Essaie Kites!", "FeatureAlert/playnow_on_en.png"},
                 {KRLanguageType::TraditionalChinese, "快來試試 风筝!", "FeatureAlert/playnow_on_tzh.png"}};
    for (const auto& [language, sentence, button] : cases) {
        KRLanguageHelper::setCurrentLanguage(language);
        FeatureAlert* alert = FeatureAlert::create();
        alert->reload(app);
        alert->setDisplayAnimation(KRAdAlertAnimation::FromBottom);
        alert->showInNode(stage.scene());
        stage.wait(1);
        EXPECT_TRUE(shows(sentence));
        // The app was given no number, so none may appear.
        EXPECT_FALSE(shows("0"));

        press(button);
        stage.wait(1);
        EXPECT_THAT(java.takeCalls(), testing::Contains(testing::HasSubstr("https://example.org/kites")));
        // Looked up by tag because the test holds no reference, and the pointer may be dangling
        // once the dialog has left.
        EXPECT_EQ(stage.scene()->getChildByTag(FeatureAlert::kTag), nullptr);
    }
}

} // namespace
