/*
 * Checks the calls that pass from the game to Java and back. FakeJava records each outgoing call
 * as text, hands the list over through takeCalls, which starts a new one, and returns the answers
 * that a test has set. Without a FakeJava there is no VM, and the functions must fall back to
 * defaults. The banner tests also cover what the game does by itself: refusing to show, converting
 * coordinates and telling layers to change their layout.
 */
#include <gmock/gmock.h>

#include "KRKit/Ads/KRAdController.h"
#include "KRKit/Ads/KRAdLayer.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "KRKit/Services/KRGameCommon.h"
#include "KRKit/Services/KRShareKitHelper.h"
#include "KRKit/Services/KRThirdPartyLib.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/scene/Director.h"
#include "tests/support/FakeJava.h"

using namespace engine;
using namespace korvane;
using namespace testing;

namespace {

TEST(JavaFacades, GiveTheirDefaultsWithoutAVm) {
    for (bool (*answer)() : {KRJniShowInterstitialAd, KRJniIsDisplayingBannerAd, KRJniIsVideoAdAvailable,
                             KRJniShowVideoAd, KRJniIsTraditionalChineseLanguage}) {
        EXPECT_FALSE(answer());
    }
    EXPECT_FALSE(KRJniIsInstalledApp("a"));
    EXPECT_FALSE(KRJniKeyedArchiverCopyFile("a", "b"));
    EXPECT_EQ(KRGameCommon::getCurrentChannel(), 2);
    for (String* (*text)() : {KRJniGetAppName, KRJniGetAppVersion, KRJniGetAppPackageName}) {
        // These texts are empty rather than null, so callers may use them directly, in contrast to
        // the config value below, which is null.
        ASSERT_NE(text(), nullptr);
        EXPECT_EQ(text()->str(), "");
    }
    EXPECT_EQ(KRUmengGetConfigParams("key"), nullptr);
    EXPECT_EQ(KRAdController::getBannerAdHeight(), 0);
    KRGameCommon::gameExit();
    // Ending the game does not depend on Java: the director is stopped without it as well.
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST(JavaFacades, SendNullAsEmptyAndAttributesInOrder) {
    test::FakeJava java;
    KRUmengHelper::finishLevel(nullptr, 3);
    // The attributes travel as two parallel lists in the order given, z before a, and are not
    // sorted by key.
    KRUmengHelper::event("Id", {{"z", "1"}, {"a", "2"}}, 7);
    // An empty image name and, below, a null copy target send no call at all, whereas the null
    // level above is sent as an empty text.
    KRUmengHelper::reportImageNotFound("");
    KRJniCopyFile("a", nullptr);
    KRVideoAdCallback::videoAdsCompleted(KRVideoAdsPlatform::Admob);
    // Here the value 5 yields no platform name, so the event goes out with empty lists.
    KRVideoAdCallback::videoAdsCompleted(KRVideoAdsPlatform{5});
    EXPECT_THAT(java.takeCalls(),
                ElementsAre("finishLevel(, 3)", "event(Id, [z, a], [1, 2], 7)",
                            "event(VideoCompleted, [Completed], [Admob])", "event(VideoCompleted, [], [])"));
}

TEST(JavaFacades, StartOnceAndShareOneAtATime) {
    test::FakeJava java;
    // Both starts are repeated but reach Java once. The second share is dropped because the first
    // has not yet been reported as shown.
    for (const char* title : {"first", "second"}) {
        KRThirdPartyLib::initIAP();
        KRVideoAdHelper::initVideoAds(nullptr);
        KRGameCommon::shareGame(title, "text", nullptr, "link");
    }
    // Reports that the share dialog has appeared, which lets the next share through.
    KRShareKitDidShowShareUI();
    KRGameCommon::shareGame("third", nullptr, nullptr, "link");
    EXPECT_THAT(java.takeCalls(),
                ElementsAre("initIAP()", "initVideoAds(0, 0, true, 0, 0, true, 0, 0, true)",
                            "shareContent(0, first, text, , link)", "shareContent(0, third, , , link)"));
}

TEST(JavaFacades, TheSupportMailNamesAppAndVersion) {
    test::FakeJava java;
    java.answer("getAppName", std::string("Game"));
    java.answer("getAppVersion", std::string("1.2"));
    for (const auto& [language, subject] : {std::pair{KRLanguageType::French, "Game for Android V1.2 "},
                                            {KRLanguageType::TraditionalChinese, "Game Android V1.2 "}}) {
        KRLanguageHelper::setCurrentLanguage(language);
        KRGameCommon::showGameSupport();
        // Only the last call is the mail; asking for the app's name and version goes through Java
        // too.
        EXPECT_THAT(java.takeCalls().back(), HasSubstr(subject));
    }
}

TEST(VideoPriority, ReadsItsTwoTexts) {
    // Groups are split by "_" and their parts by "-", the first part being the platform. In the
    // second row 9 and the empty group are ignored, and the later "2-7" replaces "2-1-1", its
    // second number becoming 0. Enabling defaults to true; "3-0" turns platform 3 off, and so does
    // a bare "2" without a value for platform 2.
    const struct {
        const char *priorities, *enables, *sent;
    } cases[] = {{"1-4-10_2-3-5_3-2-5", nullptr, "4, 10, true, 3, 5, true, 2, 5, true"},
                 {"2-1-1_9-1-1__2-7", "3-0_1-1", "0, 0, true, 7, 0, true, 0, 0, false"},
                 {"", "2", "0, 0, true, 0, 0, false, 0, 0, true"}};
    test::FakeJava java;
    for (const auto& [priorities, enables, sent] : cases) {
        KRJniInitVideoAds(KRVideoAdPriority::create(priorities, enables));
        EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr(sent)));
    }
}

TEST(Banner, IsNeverShownOnceAdsAreRemoved) {
    struct : KRGameDelegate {
        bool getDidRemoveAd() override { return true; }
    } game;
    KRGameDelegate::setCurrent(&game);
    test::FakeJava java;
    KRAdController::showInterstitialAd();
    KRAdController::showBannerAd(AdAnimationType::Default);
    KRAdController::showBannerAd(AdAnimationType::Bottom);
    KRAdController::showBannerAd(AdAnimationType::Bottom, 1);
    KRAdController::showBannerAd(Point(1, 2), Point());
    KRAdController::dismissBannerAd();
    // All the shows are dropped, but a dismissal still goes through, so that a banner already on
    // the screen can be taken away.
    EXPECT_THAT(java.takeCalls(), ElementsAre("dismissBannerAd()"));
}

TEST(Banner, ConvertsBetweenPointsAndALetterboxedView) {
    // 300 by 500 points fit at scale 2, which fills 1000 of the 1080 pixels and leaves a bar of 40
    // above and below.
    View::shared().setFrameSize({600, 1080});
    View::shared().setDesignSize({300, 500});
    test::FakeJava java;
    KRAdController::showBannerAd(AdAnimationType::Default, 10, 100);
    // 100 points become 100 * 2 + 40 = 240 pixels, while the 10 is passed on unchanged.
    EXPECT_THAT(java.takeCalls(), ElementsAre("showBannerAd(10, 240)"));

    java.answer("isDisplayingBannerAd", true);
    // The view spans pixels 40 to 1040. A banner at 20 reaches 120 and covers 80 of its pixels, 40
    // points; one at 990 covers 50, so 25 points. One that ends above the view counts as 0, and
    // one wholly inside as 50.
    for (const auto& [y, visible] : {std::pair{20, 40}, {990, 25}, {-200, 0}, {50, 50}}) {
        KRAdController::setBannerAdHeightInternal(y, 100);
        EXPECT_EQ(KRAdController::getBannerAdHeight(), visible) << y;
    }
    java.answer("isDisplayingBannerAd", false);
    // The height last set is still 50, but without a banner on display it does not count.
    EXPECT_EQ(KRAdController::getBannerAdHeight(), 0);
}

TEST(Banner, TheLayersHooksAlternateWhileItIsOnStage) {
    struct Screen : KRAdLayer {
        void willChangeToAdUI() override { layouts += 'A'; }
        void willChangeToNormalUI() override { layouts += 'N'; }
        std::string layouts;
    };
    test::FakeJava java;
    java.answer("isDisplayingBannerAd", true);
    auto* screen = make<Screen>();
    // Entering while Java reports a banner and then hearing that one is about to show give one "A"
    // between them.
    screen->onEnter();
    KRAdController::postWillShowBannerAdNotification();
    KRAdController::postWillDismissBannerAdNotification();
    // The layout is already the normal one, so a second dismissal must not call the hook again.
    KRAdController::postWillDismissBannerAdNotification();
    screen->onExit();
    // After leaving the stage the layer no longer listens, so this adds nothing.
    KRAdController::postWillShowBannerAdNotification();
    EXPECT_EQ(screen->layouts, "AN");
}

} // namespace
