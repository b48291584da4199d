#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/IAPCallback.h"
#include "Foundation/Store/IAPHelper.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileSystem.h"
#include "engine/java/JavaBridge.h"
#include "tests/shell/HostedTest.h"
#include "tests/support/DraftObstacles.h"

using namespace engine;
using korvane::KRNumber;
namespace fs = std::filesystem;

namespace {

/// One run of the whole game on the test's data folder, past its start-up.
class GameRun {
public:
    GameRun() {
        host_.setAutomaticAnswer(DialogKind::Purchase, DialogAnswer::Accepted);
        host_.surfaceCreated({768, 1280});
        runFrames();
    }

    static IAPProduct& coins() {
        return *IAPHelper::sharedIAPHelper()->getAllProducts().at(toInt(ProductFlag::FirstCoins));
    }

    void buyCoins() {
        IAPHelper::sharedIAPHelper()->purchaseProduct(&coins());
        runFrames();
    }

private:
    void runFrames() {
        for (int frame = 0; frame < 20; ++frame) {
            host_.beginFrame();
            Director::shared().step();
        }
    }

    Host host_{test::dataFolder(), {.checkJni = true}};
};

/// Buys coins in a run of its own, which `prepare` has end its process with status 0 on the way.
void buyCoinsInARunThatDies(const std::function<void(GameRun& run)>& prepare) {
    if (fork() == 0) {
        GameRun run;
        prepare(run);
        run.buyCoins();
        _exit(1);
    }
    int status = 0;
    wait(&status);
    ASSERT_EQ(status, 0) << "the run did not die on the way";
}

TEST(Purchase, GoesThroughTheJavaHalfAndIsGrantedOnceAlsoAfterARestart) {
    const std::string receipt = test::dataFolder() + "receipt";
    ASSERT_NO_FATAL_FAILURE(buyCoinsInARunThatDies([&](GameRun& run) {
        // This run dies the moment that it tells the screens of the purchase.
        NotificationCenter::shared().addObserver(&run.coins(), kNotificationDidPurchaseProduct, [&](Object* product) {
            FileSystem::shared().write(receipt,
                                       static_cast<IAPProduct*>(product)->getPurchasedInfo()->getTransactionId());
            _exit(0);
        });
    }));

    GameRun run;
    const int reward = run.coins().getRewardNumber();
    EXPECT_TRUE(IAPHelper::sharedIAPHelper()->getDidUpdateLocalizedPrice());
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins + reward);
    EXPECT_EQ(FileSystem::shared().read(test::dataFolder() + "userdatabk.bin"),
              FileSystem::shared().read(test::dataFolder() + "userdata.bin"));

    EXPECT_TRUE(
        java::call(kHelper, "didPurchaseProduct", run.coins().getProductId(), *FileSystem::shared().read(receipt)));
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins + reward);

    run.buyCoins();
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins + 2 * reward);

    std::vector<Dictionary*> failures;
    NotificationCenter::shared().addObserver(&run.coins(), kNotificationPurchaseProductFailed,
                                             [&](Object* info) { failures.push_back(static_cast<Dictionary*>(info)); });
    EXPECT_TRUE(java::call(kHelper, "didPurchaseProduct", std::string("no.such.product"), std::string("t9")));
    NotificationCenter::shared().removeAllObservers(&run.coins());
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins + 2 * reward);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0]->get(kIAPUserInfoKeyProduct));
    EXPECT_EQ(failures[0]->get<KRNumber>(kIAPUserInfoKeyErrorCode)->intValue(), 2);
    EXPECT_NE(failures[0]->valueForKey(kIAPUserInfoKeyErrorMsg)->str(), "");
}

TEST(Purchase, OutlivesAKillBetweenTheRenamesOfItsSave) {
    ASSERT_NO_FATAL_FAILURE(buyCoinsInARunThatDies([](GameRun&) {
        // A main file from before the purchase, as a player who has played has one.
        DataSource::saveDataSource();
        // The purchase's save has its ".bk" in place and dies before the main file's.
        FileSystem::shared().setFaultInjector([](FileStep step, const std::string& path) {
            if (step == FileStep::Rename && path == test::dataFolder() + "userdata.bin") _exit(0);
            return true;
        });
    }));

    GameRun run;
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins + run.coins().getRewardNumber());
}

TEST(Purchase, StartsAndIsGrantedWhateverStandsAtTheFilesThatAreWrittenInPlace) {
    // Written in place: the Java half appends to its log, rewrites its count of purchases, and the lock is created.
    const char* const files[] = {"analytics.log", "sandbox-purchases.txt", "lock"};
    std::vector<const test::DraftObstacle*> obstacles;
    for (const test::DraftObstacle& obstacle : test::draftObstacles()) {
        if (!obstacle.plainFile) obstacles.push_back(&obstacle);
    }
    // Each start puts another kind of thing at each file, until each file has had each kind.
    for (std::size_t start = 0; start < obstacles.size(); ++start) {
        std::vector<fs::file_type> before;
        std::vector<std::unique_ptr<test::PipeReader>> readers;
        const auto at = [&](std::size_t file) { return obstacles[(start + file) % obstacles.size()]; };
        for (std::size_t i = 0; i < std::size(files); ++i) {
            const std::string path = test::dataFolder() + files[i];
            at(i)->put(path);
            before.push_back(fs::symlink_status(path).type());
            readers.push_back(std::make_unique<test::PipeReader>(path));
        }

        if (fork() == 0) {
            // A read of a pipe waits for a writer for good.
            alarm(60);
            GameRun run;
            run.buyCoins();
            EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins + run.coins().getRewardNumber());
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        wait(&status);
        EXPECT_EQ(status, 0) << "the start or the purchase failed, or hung, at start " << start;
        readers.clear();

        for (std::size_t i = 0; i < std::size(files); ++i) {
            SCOPED_TRACE(std::string(at(i)->what) + " at " + files[i]);
            EXPECT_EQ(fs::symlink_status(test::dataFolder() + files[i] + ".damaged").type(), before[i]);
            EXPECT_EQ(FileSystem::shared().kindAt(test::dataFolder() + files[i]), PathKind::File);
        }
        test::expectNothingWrittenElsewhere();
        for (const auto& entry : fs::directory_iterator(test::dataFolder())) fs::remove_all(entry);
    }
}

} // namespace
