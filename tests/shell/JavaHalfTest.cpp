/*
 * Plays the game's part against the real Java half: requests go out through the kit, and the
 * answers come back to the fixture, which is itself the game delegate and notes them in heard.
 * Answers to requests arrive while frames run, so the tests call runFrames between a request and
 * its check, and takeHeard empties the notes so that the next check sees only new ones. The
 * remaining tests look at the files that links, events, purchases and copies leave in the test
 * data folder.
 */
#include <unistd.h>

#include <filesystem>

#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileSystem.h"
#include "engine/input/InputDispatcher.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Layer.h"
#include "tests/shell/HostedTest.h"
#include "tests/support/DraftObstacles.h"

using namespace engine;
using namespace korvane;
using namespace std::string_literals;
using namespace testing;

namespace {

/// Sells "coins" and "lives", and notes what the Java half tells it.
class JavaHalfTest : public HostedTest, public KRGameDelegate {
protected:
    // The base class is built first, so the host already runs when the delegate is set.
    JavaHalfTest() { setCurrent(this); }

    std::vector<std::string> getAllProductIds() override { return {"coins", "lives"}; }
    // A product is simply its id as a String, and an unknown id gives null. The cast in
    // getProductId relies on this, so only such objects may be passed to it.
    Object* getProduct(const std::string& id) override { return getProductInfo(id) ? String::create(id) : nullptr; }
    std::optional<std::string> getProductId(Object& product) override { return static_cast<String&>(product).str(); }
    std::optional<KRProductInfo> getProductInfo(const std::string& id) override {
        return contains(getAllProductIds(), id) ? std::optional(KRProductInfo{true, "Some " + id}) : std::nullopt;
    }
    void setLocalizedPrice(Object& product, const std::string& price) override {
        heard.push_back(*getProductId(product) + " costs " + price);
    }
    void didUpdateAllLocalizedPrice() override { heard.push_back("prices"); }
    void didPurchaseProduct(const std::string& id, const std::string& transaction) override {
        heard.push_back(id + " " + transaction);
    }
    void purchaseProductFailed(Object* product, const char*, int code) override {
        // A purchase of an unknown product arrives with a null product and is noted as "nothing".
        // The temporary string behind c_str lives until the whole call is done.
        heard.push_back(format("%s failed %d", product ? getProductId(*product)->c_str() : "nothing", code));
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    static std::string dataFile(const char* name) {
        // A missing file reads as an empty string, so a check for "" also passes when nothing was
        // ever written.
        return FileSystem::shared().read(test::dataFolder() + name).value_or("");
    }

    std::vector<std::string> heard;
};

TEST_F(JavaHalfTest, PricesAreAnsweredBetweenFramesAndOnlyForKnownProducts) {
    KRJniRequestLocalizedPrice();
    // The answer must not come from inside the request, but with the next frame.
    EXPECT_THAT(heard, IsEmpty());
    runFrames(1);
    EXPECT_THAT(takeHeard(), ElementsAre("prices"));

    // Ids and prices are matched by position. "other" would get 1 € but is not sold here, "coins"
    // gets 2 €, and "lives" has no price at its place and is left out.
    java::call(kHelper, "didUpdateAllLocalizedPrice", std::vector{"other"s, "coins"s, "lives"s},
               std::vector{"1 €"s, "2 €"s});
    EXPECT_THAT(takeHeard(), ElementsAre("coins costs 2 €", "prices"));
    EXPECT_EQ(java::call<std::string>(kHelper, "getProductName", "lives"s), "Some lives");
    EXPECT_EQ(java::call<bool>(kHelper, "isConsumableProduct", "other"s), false);
}

TEST_F(JavaHalfTest, EveryPurchaseEndsOnceAndHasAnIdOfItsOwn) {
    // The fixed time of 5 appears in the ids as 5000, and the stored 7 makes the next purchases 8
    // and 9.
    Clock::setSource([] { return 5; });
    FileSystem::shared().write(test::dataFolder() + "sandbox-purchases.txt", "7\n");
    using enum DialogAnswer;
    const struct {
        const char* product;
        DialogAnswer answer;
        const char* outcome;
    } cases[] = {{"coins", Accepted, "coins sandbox-5000-8"},
                 {"coins", Accepted, "coins sandbox-5000-9"},
                 {"lives", Declined, "lives failed 0"},
                 {"lives", Failed, "lives failed 10"},
                 {"other", Accepted, "nothing failed 2"}};
    for (const auto& [product, answer, outcome] : cases) {
        host.setAutomaticAnswer(DialogKind::Purchase, answer);
        KRJniPurchaseProduct(String::create(product));
        runFrames();
        // Exactly one note is allowed, so a purchase that reports twice fails as well as one that
        // stays silent.
        EXPECT_THAT(takeHeard(), ElementsAre(outcome));
    }
}

TEST_F(JavaHalfTest, DialogsAreModalAndWaitTheirTurn) {
    // Claims every touch that reaches it, which shows whether a dialog let the touch through.
    struct Game : Layer {
        bool onTouchBegan(const Touch&) override { return touched = true; }
        bool touched = false;
    };
    const RefPtr<Game> game = make<Game>();
    game->setTouchEnabled(true);
    Director::shared().replaceScene(Scene::createWith(game));

    // The purchase is asked for while the waiting screen is up, so its dialog has to wait. The
    // back key pressed meanwhile must neither decline it nor get lost on it later, which the empty
    // notes below confirm.
    KRJniShowWaitingScreen("Wait");
    KRJniPurchaseProduct(String::create("coins"));
    host.backKey();
    runFrames();
    KRJniDismissWaitingScreen();
    runFrames();
    // The waiting screen is gone, but now the purchase dialog is open and keeps the touch from the
    // game.
    InputDispatcher::shared().touchBegan({5, 5});
    EXPECT_FALSE(game->touched);
    EXPECT_THAT(heard, IsEmpty());

    // The first key press declines the purchase. The second finds no dialog and must not add
    // another answer.
    host.backKey();
    host.backKey();
    runFrames();
    EXPECT_THAT(heard, ElementsAre("coins failed 0"));
    InputDispatcher::shared().touchBegan({5, 5});
    EXPECT_TRUE(game->touched);
}

TEST_F(JavaHalfTest, OnlyAVideoWatchedToTheEndCompletes) {
    // Each note is the event name followed by the number of the network that sent it, such as
    // "DidShow2".
    for (const std::string event : {"DidCache", "DidShow", "Completed", "DidDismiss"}) {
        NotificationCenter::shared().addObserver(
            nullptr, "kNotificationVideoAds" + event, [this, event](Object* network) {
                heard.push_back(event + std::to_string(static_cast<Number*>(network)->intValue()));
            });
    }
    // Nothing has been set up yet, so there is no video to show.
    EXPECT_FALSE(KRVideoAdHelper::showVideoAd());
    KRVideoAdHelper::initVideoAds(KRVideoAdPriority::create("1-4-10_2-3-5_3-2-5", "1-0"));
    runFrames();

    EXPECT_TRUE(KRVideoAdHelper::showVideoAd());
    // Refused, because the video from the line before is still on.
    EXPECT_FALSE(KRVideoAdHelper::showVideoAd());
    // These 300 frames let the video run to its end and the next one be fetched, hence the second
    // "DidCache2" below.
    runFrames(5 * 60);
    EXPECT_THAT(takeHeard(), ElementsAre("DidCache2", "DidShow2", "Completed2", "DidDismiss2", "DidCache2"));

    EXPECT_TRUE(KRVideoAdHelper::showVideoAd());
    // The back key ends the video early: it is dismissed without "Completed", and a new one is
    // fetched all the same.
    host.backKey();
    runFrames();
    EXPECT_THAT(takeHeard(), ElementsAre("DidShow2", "DidDismiss2", "DidCache2"));
}

TEST_F(JavaHalfTest, OnlyWebAndMailLinksOpen) {
    // Refused are other schemes, a text that looks like a command-line option, an empty text and
    // an address with a space. None of them may leave a line in the log.
    for (const char* link : {"file:///etc/passwd", "javascript:run()", "--help", "", "http://a b"}) KRJniOpenUrl(link);
    EXPECT_EQ(dataFile("analytics.log"), "");
    KRJniOpenUrl("https://localhost/page");
    EXPECT_THAT(dataFile("analytics.log"), EndsWith("openLink\thttps://localhost/page\n"));
}

TEST_F(JavaHalfTest, TheAnalyticsLogHasALineAnEventAndStaysSmall) {
    // About a million characters go in, far more than the two log files may hold together, so old
    // lines must have been dropped.
    for (int i = 0; i < 1000; ++i) KRUmengHelper::event("Filler", std::string(1000, 'x'));
    KRUmengHelper::event("Bonus", {{"from", "龙\nmap"}}, 200);
    // Tabs separate the fields and a line end separates the events, so the line break inside the
    // value is written as a space.
    EXPECT_THAT(dataFile("analytics.log"), EndsWith("\tevent\tBonus\tfrom=龙 map\t200\n"));
    EXPECT_LT(dataFile("analytics.log").size() + dataFile("analytics.old.log").size(), 530'000u);
}

TEST_F(JavaHalfTest, FilesWorkUnderAnyNameAndAFailedCopyKeepsTheTarget) {
    const std::string folder = test::dataFolder() + "дом/龙/";
    // Creates both levels of the folder in one call, with names outside ASCII.
    KRJniCreateFolderIfNotExist(folder);
    ASSERT_TRUE(FileSystem::shared().write(folder + "save", "progress"));

    EXPECT_TRUE(KRJniKeyedArchiverCopyFile(folder + "save", test::dataFolder() + "copy"));
    // Without its source the second copy has to fail, and the text from the first copy must still
    // be there.
    KRJniDeleteFile(folder + "save");
    EXPECT_FALSE(KRJniKeyedArchiverCopyFile(folder + "save", test::dataFolder() + "copy"));
    EXPECT_EQ(dataFile("copy"), "progress");
}

TEST_F(JavaHalfTest, ACopyFollowsNothingThatStandsAtItsDraftsPlace) {
    const std::string source = test::dataFolder() + "save";
    ASSERT_TRUE(FileSystem::shared().write(source, "new"));
    test::forEachDraftObstacle(test::dataFolder() + "copy",
                               [&] { return KRJniKeyedArchiverCopyFile(source, test::dataFolder() + "copy"); });
}

TEST_F(JavaHalfTest, FilesWrittenInPlaceFollowNothingThatComesToStandThere) {
    // A read of a pipe waits for a writer for good.
    alarm(60);
    Clock::setSource([] { return 5; });
    host.setAutomaticAnswer(DialogKind::Purchase, DialogAnswer::Accepted);
    const struct {
        const char* name;
        Matcher<std::string> written;
    } files[] = {{"analytics.log", EndsWith("\tevent\tWritten\n")},
                 {"sandbox-purchases.txt", MatchesRegex("[0-9]+\n")}};
    for (const auto& [name, written] : files) {
        const std::string file = test::dataFolder() + name;
        for (const auto& [what, put, plainFile] : test::draftObstacles()) {
            SCOPED_TRACE(std::string(what) + " at " + name);
            put(file);
            const auto before = std::filesystem::symlink_status(file).type();
            // Judged before anything is written. Only a regular file with a single name belongs to
            // the folder alone, and only then must the new text be found in it.
            const bool isOwnFile =
                before == std::filesystem::file_type::regular && std::filesystem::hard_link_count(file) == 1;
            {
                // Opening a pipe for writing normally waits for a reader, so one stands by, but
                // only while the files are written.
                const test::PipeReader reader(file);
                KRUmengHelper::event("Written");
                KRJniPurchaseProduct(String::create("coins"));
                runFrames();
            }
            // The purchase must go through even when its file cannot be written.
            EXPECT_THAT(takeHeard(), ElementsAre(StartsWith("coins sandbox-5000-")));
            if (isOwnFile) {
                EXPECT_THAT(dataFile(name), written);
            }
            // What stood there must be neither replaced nor removed.
            EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
            test::expectNothingWrittenElsewhere();
            std::filesystem::remove_all(file);
            std::filesystem::remove_all(test::dataFolder() + "elsewhere");
        }
    }
    // Cancels the alarm, which would otherwise end the process during a later test.
    alarm(0);
}

} // namespace
