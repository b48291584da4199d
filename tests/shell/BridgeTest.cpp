#include <set>
#include <thread>

#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/Java/KRJniShareKitHelper.h"
#include "KRKit/Java/KRJniUmengHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "engine/java/JavaBridge.h"
#include "tests/shell/HostedTest.h"

using namespace engine;
using namespace korvane;
using namespace std::string_literals;
using namespace testing;

namespace {

using Bridge = HostedTest;

// The wrappers are grouped by signature, because the list of a range-based for needs one function
// pointer type. A new wrapper has to be added here by hand, or the test below does not see it.
void callEveryWrapper() {
    for (auto* call : {KRJniInitIAP, KRJniShowBannerAd, KRJniShowBannerAdOnBottom, KRJniDismissBannerAd,
                       KRJniShowMoreGamesPage, KRJniOpenRateUrl, KRJniSendConsentResult, KRJniOpenSupportMail,
                       KRJniGameExit, KRJniShowYouMiWall, KRJniRequestLocalizedPrice, KRJniDismissWaitingScreen,
                       KRJniPrepareVideos, KRUmengUpdateOnlineConfig, KRShareKitInit}) {
        call();
    }
    for (auto* call : {KRJniShowInterstitialAd, KRJniIsDisplayingBannerAd, KRJniIsVideoAdAvailable, KRJniShowVideoAd,
                       KRJniIsTraditionalChineseLanguage}) {
        call();
    }
    // Some of these wrappers create, copy or delete what the text names, so it is a path inside
    // the test data folder.
    const std::string text = test::dataFolder() + "text";
    for (auto* call :
         {KRJniOpenGDPRUrl, KRJniShowWaitingScreen, KRJniDidSaveImageToAlbum, KRJniOpenUrl, KRJniOpenAppStore,
          KRJniCreateFolderIfNotExist, KRJniDeleteFile, KRUmengStartLevel, KRUmengFailLevel, KRUmengExitLevel,
          KRUmengBeginLogPageView, KRUmengEndLogPageView, KRUmengEvent, KRUmengBeginEvent, KRUmengEndEvent}) {
        call(text);
    }
    for (auto* call : {KRJniCopyFile, KRUmengEventLabel, KRUmengBeginEventLabel, KRUmengEndEventLabel})
        call(text, text);

    KRJniInitAds(false);
    KRJniShowBannerAdPositionY(1);
    KRJniShowBannerAdPositionXY(1, 2);
    KRJniGetAppPackageName();
    KRJniPurchaseProduct(String::create(text));
    KRJniShowAlert(text, text, text);
    KRJniInitVideoAds(nullptr);
    KRJniIsInstalledApp(text);
    KRJniKeyedArchiverCopyFile(text, text);
    KRJniGetCurrentChannel();
    KRUmengSetUserLevel(1);
    KRUmengFinishLevel(text, 1);
    KRUmengPay(1, 2);
    KRUmengPayItem(1, text, 2, 3);
    KRUmengBuy(text, 1, 2);
    KRUmengUse(text, 1, 2);
    KRUmengBonus(1, 2);
    KRUmengBonusItem(text, 1, 2, 3);
    KRUmengEventAttributes(text, nullptr);
    KRUmengEventAttributesNumber(text, nullptr, 1);
    KRUmengGetConfigParams(text);
    KRShareKitShare(text, text, nullptr, text);
}

TEST_F(Bridge, TheJavaHalfHasEveryMethodThatTheKitCalls) {
    struct : KRGameDelegate {
        std::optional<std::string> getProductId(Object&) override { return "coins"; }
    } game;
    KRGameDelegate::setCurrent(&game);
    // The first pass reaches the real Java half. A method missing there is logged as an error,
    // which the fixture turns into a failure.
    callEveryWrapper();
    runFrames();

    std::set<std::string> methods;
    // The second pass only records. Name and signature together keep overloads apart, and the set
    // counts a method once however many wrappers call it.
    java::setStandIn([&](const java::Call& call) {
        methods.insert(call.method + call.signature());
        return std::nullopt;
    });
    callEveryWrapper();
    java::setStandIn({});
    EXPECT_EQ(methods.size(), 63u);
}

TEST(BridgeEnd, TheVmStopsWithItsHostAndLaterCallsGiveTheirDefaults) {
    // Held in an optional so that the host can be destroyed before the test ends.
    std::optional<Host> host(std::in_place, test::dataFolder(), JavaHalf::Options{.checkJni = true});
    EXPECT_EQ(KRJniGetAppName()->str(), "Tarnwick");
    host.reset();

    // Starts at -1, so that a call which writes nothing cannot pass for a count of 0. No buffer is
    // given, as only the count is wanted.
    jsize running = -1;
    JNI_GetCreatedJavaVMs(nullptr, 0, &running);
    EXPECT_EQ(running, 0);
    EXPECT_EQ(KRJniGetAppName()->str(), "");
}

TEST_F(Bridge, TextsCrossAsUnicode) {
    // The Java coders spell a text as its UTF-8 bytes, which shows what arrived on the other side
    // whatever the bridge does on the way back.
    const auto code = [](const char* coder, const char* method, const std::string& text) {
        return java::call<std::string>(coder, method, text, "UTF-8"s);
    };
    // The three characters take two, three and four bytes. The last lies beyond 16 bits and is a
    // surrogate pair in Java.
    EXPECT_EQ(code("java/net/URLEncoder", "encode", "é龙🐉"), "%C3%A9%E9%BE%99%F0%9F%90%89");
    EXPECT_EQ(code("java/net/URLDecoder", "decode", "%C3%A9%E9%BE%99%F0%9F%90%89"), "é龙🐉");
    // The byte 0xFF never occurs in UTF-8 and becomes U+FFFD, whose bytes are EF BF BD.
    EXPECT_EQ(code("java/net/URLEncoder", "encode", "a\xffz"), "a%EF%BF%BDz");
    EXPECT_EQ(code("java/net/URLEncoder", "encode", ""), "");
    // Half of a surrogate pair has no UTF-8 form, so it comes back as U+FFFD.
    EXPECT_EQ(java::call<std::string>("java/lang/Character", "toString", 0xD83D), "\uFFFD");
    // Java returns null for a property that is not set, and it arrives as an empty string.
    EXPECT_EQ(java::call<std::string>("java/lang/System", "getProperty", "unset"s), "");
}

TEST_F(Bridge, AFailedCallIsLoggedAndLeavesTheVmUsable) {
    EXPECT_FALSE(java::call("no/such/Class", "run"));
    EXPECT_FALSE(java::call(kHelper, "noSuchMethod"));
    EXPECT_FALSE(java::call<int>("java/lang/Integer", "parseInt", "twelve"s));
    // An exception left pending by the call before would spoil this one.
    EXPECT_EQ(java::call<int>("java/lang/Integer", "parseInt", "12"s), 12);
    // Takes the errors out, so that the fixture finds none at the end.
    EXPECT_THAT(std::exchange(javaErrors, {}),
                ElementsAre(HasSubstr("no/such/Class"), HasSubstr("noSuchMethod"), HasSubstr("NumberFormatException")));
}

TEST_F(Bridge, KeepsNoReferences) {
    // Kept, these texts would fill the VM's heap several times over.
    const std::string text(100'000, 'x');
    // The VM frees local references by itself only when native code returns to Java, which this
    // loop does not do. Only the success of the call counts, not its answer.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(java::call<bool>(kHelper, "isInstalledApp", text).has_value());
}

TEST_F(Bridge, AnotherThreadReachesTheNatives) {
    // Joined at once, so the test waits here and the two threads do not work side by side.
    std::thread([] {
        const auto text = [](const std::string& key) {
            return java::call<std::string>(kHelper, "getLocalizedString", key, "Text/ShellText.plist"s);
        };
        EXPECT_NE(text("StoreBuy").value_or(""), "");
        EXPECT_EQ(text("NoSuchKey"), "");
    }).join();
}

} // namespace
