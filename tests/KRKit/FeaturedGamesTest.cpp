/*
 * Runs the featured games kit against a loopback server, a fake Java side and a clock that the
 * tests move by hand. A typical test fetches a list, shows dialogs and reads the order of the ids,
 * or clicks an install and counts the coins that the kit pays through the game delegate, which is
 * the fixture itself. The shared kit plays the running game, and a newly made helper plays the
 * next start, since it knows just what was saved.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "KRKit/Featured/KRAdAlertBase.h"
#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "engine/core/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/render/ImageFile.h"
#include "tests/support/FakeJava.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Stage.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace korvane;
using testing::Contains;

namespace {

constexpr const char* kListPath = "/FeaturedGames/Featured-Android.txt";
constexpr Point kInstallPlace{100, 100};

// The smallest dialog that the base class can build: an empty background, no close button or
// description, and an install button that the tests can tap.
class Promotion : public KRAdAlertBase {
public:
    using KRAdAlertBase::getAdUnit;
    using KRAdAlertBase::getContainer;

    bool showsIcon() const {
        // The icon is recognised by its size alone, so no other child of the container may measure
        // 64 by 64.
        return std::ranges::any_of(getContainer()->getChildren(),
                                   [](const Node* node) { return node->getBoundingBox().size == Size(64, 64); });
    }
    MenuItem* install = nullptr;

protected:
    Sprite* getBGSprite() override { return Sprite::create(); }
    Size getIconSize() override { return {64, 64}; }
    Point getIconPosition() override { return {}; }
    MenuItem* getCloseMenuItem() override { return nullptr; }
    Node* getDescriptionNode() override { return nullptr; }
    MenuItem* getInstallMenuItem() override {
        install = MenuItem::create({});
        install->setContentSize({50, 50});
        install->setPosition(kInstallPlace);
        return install;
    }
};

class FeaturedGames : public testing::Test, public test::Stage, public KRGameDelegate {
protected:
    FeaturedGames() {
        // The source reads the member at each call, so a test moves time by changing now.
        Clock::setSource([this] { return now; });
        KRGameDelegate::setCurrent(this);
        kit->getRequestManager()->setServer(server.url());
    }

    void addCoin(int added) override { coins += added; }

    void fetch(const std::string& entries) {
        server.reply(kListPath, R"({"FeaturedGames": [)" + entries + "]}");
        // The kit decides for itself whether to ask the server. While its list is fresh, the reply
        // set up above goes unused.
        kit->prepareFeatureGames();
        test::finishHttpRequests();
    }

    /// Null when the kit had nothing to show.
    RefPtr<Promotion> show(KRAdKitHelper* from, bool autoDisplay = false) {
        // The reference keeps the dialog alive for the caller even after it has left the scene.
        RefPtr<Promotion> alert = create<Promotion>(&Promotion::init);
        return from->showFeatureAlert(alert, scene(), false, autoDisplay) ? alert : nullptr;
    }

    /// The ids of the next shows, with "-" for none.
    std::string shownIds(KRAdKitHelper* from, int count, bool autoDisplay = false) {
        std::string ids;
        while (count-- > 0) {
            const RefPtr<Promotion> alert = show(from, autoDisplay);
            ids += alert ? alert->getAdUnit()->getAppID()->str() : "-";
        }
        return ids;
    }

    double now = 1.7e9;
    int coins = 0;
    test::FakeJava java;
    test::LoopbackServer server;
    KRAdKitHelper* kit = KRAdKitHelper::sharedAdKitHelper();
};

} // namespace

TEST_F(FeaturedGames, ShowsTheSuitableOnesInTurnNewAndRelatedFirstAlsoAfterARestart) {
    // Four entries are suitable. The others have no usable id (absent, empty or not text), an id
    // with a slash, backslash or line break, which cannot serve in the icon's file name, or are
    // marked IsOnlyChinese.
    fetch(R"({"AppID": "d", "AppType": "2"}, {"AppID": "c", "AppType": "1"}, {"AppID": "b", "IsNew": "1"},
             {"AppID": "a", "IsNew": "1", "AppType": "1", "ForceDisplay": "1"}, 7, {}, {"AppID": ""}, {"AppID": 5},
             {"AppID": "../save"}, {"AppID": "x\\y"}, {"AppID": "x\ny"}, {"AppID": "z", "IsOnlyChinese": "1"})");
    // a is both new and of type 1, b is new, c is of type 1 and d is neither; then the round
    // starts over.
    EXPECT_EQ(shownIds(kit, 6), "abcdab");

    kit->save();
    // The walk goes on at c, where the saved one stopped. Over both calls b, c and d are shown
    // three times each; after that automatic display has just a left, which carries ForceDisplay,
    // with empty turns between.
    EXPECT_EQ(shownIds(make<KRAdKitHelper>(), 10, true), "cdabcda-a-");
}

TEST_F(FeaturedGames, AFailedFetchIsTriedAgainAndAGoodOneLastsADay) {
    const std::pair<std::string, int> failures[] = {
        {"{}", 500}, {"<html>", 200}, {"[1]", 200}, {R"({"FeaturedGames": 1})", 200}};
    for (const auto& [body, status] : failures) {
        server.reply(kListPath, body, status);
        // No fetch is asked for here: a show without a list starts one, and the second show, while
        // that one is under way, does not. Hence one request per round, four in all.
        EXPECT_EQ(shownIds(kit, 2), "--");
        test::finishHttpRequests();
    }
    EXPECT_EQ(server.requests().size(), 4);

    fetch(R"({"AppID": "a"})");
    // One second short of a day, so the next fetch leaves the old list in place; the second added
    // below makes the day full and b arrives.
    now += 86399;
    fetch(R"({"AppID": "b"})");
    EXPECT_EQ(shownIds(kit, 1), "a");
    now += 1;
    fetch(R"({"AppID": "b"})");
    EXPECT_EQ(shownIds(kit, 1), "b");
}

TEST_F(FeaturedGames, AnInstallIsRewardedOnceAndItsGameGoesFromTheListWhereTheWalkPassesIt) {
    fetch(R"({"AppID": "a"}, {"AppID": "b"}, {"AppID": "c"}, {"AppID": "d"})");
    Dictionary* entry = Dictionary::create();
    entry->setString("AppID", "a");
    entry->setString("Price", "12");
    const RefPtr<KRAdUnit> unit = KRAdUnit::create(entry);

    // The first round is a click without an install and pays nothing. The second finds the game
    // installed and pays 300. The third repeats it and must not pay again.
    for (bool installed : {false, true, true}) {
        java.answer("isInstalledApp", installed);
        kit->clickedToInstallAdUnit(KRAdType::Featured, unit);
        KRAdKitHelper::checkReward();
        EXPECT_EQ(coins, installed ? 300 : 0);
    }
    // With a no longer reported as installed, its absence from the walk can come only from its
    // removal from the list.
    java.answer("isInstalledApp", false);
    // The walk goes on from where b stood before a was dropped, so it passes over c once.
    EXPECT_EQ(shownIds(make<KRAdKitHelper>(), 4), "bdbc");
}

TEST_F(FeaturedGames, AnInstallIsRewardedOnceWhateverStandsAtTheDraftsOfItsRecord) {
    Dictionary* entry = Dictionary::create();
    entry->setString("AppID", "a");
    entry->setString("Price", "12");
    const RefPtr<KRAdUnit> unit = KRAdUnit::create(entry);
    const std::string record = test::dataFolder() + "kradkitdata.bin";
    for (const std::string& draft : {record + ".tmp", record + ".bk.tmp"}) {
        SCOPED_TRACE(draft);
        // Clears the reward recorded in the previous round, which would otherwise stop this one
        // from paying.
        std::filesystem::remove_all(test::dataFolder());
        std::filesystem::create_directory(test::dataFolder());
        coins = 0;
        kit->clickedToInstallAdUnit(KRAdType::Featured, unit);
        // The click has to be on disk before the folder blocks the draft, because the helpers
        // below learn of it from the record.
        kit->save();
        // Every write of the record makes its draft first, which the folder refuses.
        ASSERT_TRUE(FileSystem::shared().makeFolder(draft + "/x"));

        java.answer("isInstalledApp", true);
        // Each new helper reads the record afresh. If the reward could not be written down, each
        // start would pay again and the total would be 900.
        for (int start = 0; start < 3; ++start) make<KRAdKitHelper>()->check();
        EXPECT_EQ(coins, 300);
        // The obstacle is moved aside with its content, not deleted, which frees the name for the
        // draft.
        EXPECT_TRUE(std::filesystem::is_directory(draft + ".damaged/x"));
        java.answer("isInstalledApp", false);
    }
}

TEST_F(FeaturedGames, TheDialogKeepsOnlyAnIconThatDecodesAndOpensTheStoreOnceShown) {
    FileSystem& files = FileSystem::shared();
    const std::string saved = test::dataFolder() + "KRAdKit/a_0.png";
    ASSERT_TRUE(files.makeFolder(folderOf(saved)));
    fetch(R"({"AppID": "a", "IconUrl": ")" + server.url("/icon") + "\"}");

    // Bytes that are no image must neither be shown nor stay on disk, where later dialogs would
    // find them.
    server.reply("/icon", "garbage");
    const RefPtr<Promotion> first = show(kit);
    test::finishHttpRequests();
    EXPECT_FALSE(first->showsIcon() || files.exists(saved));

    // 8 by 4 is neither the size nor the shape of the icon place, so showsIcon also proves that
    // the picture is fitted to 64 by 64.
    ASSERT_TRUE(savePng(Image(8, 4), test::dataFolder() + "icon.png"));
    server.reply("/icon", *files.read(test::dataFolder() + "icon.png"));
    const RefPtr<Promotion> second = show(kit);
    test::finishHttpRequests();
    EXPECT_TRUE(second->showsIcon());

    const RefPtr<Promotion> third = show(kit);
    // No request has been completed for this dialog, so the icon comes from the saved file.
    EXPECT_TRUE(third->showsIcon());
    // A tap in the same moment as the show is ignored, and the dialog is still there a second
    // later. The same tap then closes it and opens the store.
    tap(third->install);
    wait(1);
    EXPECT_TRUE(third->isRunning());
    tap(third->install);
    wait(0.3f);
    EXPECT_FALSE(third->isRunning());
    EXPECT_THAT(java.takeCalls(), Contains("openAppStore(a)"));
}

TEST_F(FeaturedGames, TheDialogNeedsAParentAndBouncesAboutTheBackgroundsOwnScale) {
    struct HalfSizePromotion : Promotion {
        Sprite* getBGSprite() override {
            Sprite* background = Sprite::create();
            background->setScale(0.5f);
            return background;
        }
    };
    const RefPtr<HalfSizePromotion> alert = create<HalfSizePromotion>(&HalfSizePromotion::init);
    const Node* background = alert->getContainer()->getChildren().front();
    // A null parent shows nothing and leaves the dialog fit to be shown properly by the next call.
    alert->showInNode(nullptr);
    alert->showInNode(scene());
    wait(0.1f);
    EXPECT_GT(background->getScale(), 0);
    // The bounce is measured against the background's own 0.5, so it may overshoot by less than a
    // tenth of that. One that aimed at scale 1 would not settle at 0.5 below.
    EXPECT_LT(background->getScale(), 0.55f);
    wait(1);
    EXPECT_EQ(background->getScale(), 0.5f);
}
