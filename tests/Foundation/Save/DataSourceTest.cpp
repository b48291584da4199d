/*
 * Plays starts and saves of the game against real files in a test folder and checks which progress
 * survives damage, refused file operations and kills. A save goes in through one DataSource and is
 * read by the next, whose construction picks among userdata.bin, its .bk and userdatabk.bin, sets
 * rejected files aside and may ask Java to copy the chosen one to userdatabk.bin. Between the two,
 * tests change the files or refuse operations through the shared FileSystem's fault injector. The
 * folder, the injector and the recorded Java calls outlive a single case, so tables empty the
 * folder and take old calls first.
 */
#include "Foundation/Save/DataSource.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "BuildSettings.h"
#include "Foundation/Store/IAPInfo.h"
#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Json/KRJSON.h"
#include "engine/files/FileSystem.h"
#include "tests/support/DraftObstacles.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Stage.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace korvane;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// Each DataSource made here stands for one start of the game.
class DataSourceTest : public testing::Test {
protected:
    static std::string path(const char* name = "userdata.bin") { return test::dataFolder() + name; }
    /// A data folder as a new player's, for each case of a table.
    static void emptyDataFolder() {
        // create_directory leaves an existing folder as it is, so the old one has to go first;
        // otherwise a .bk or a set-aside file from the case before would take part in the next
        // one.
        std::filesystem::remove_all(test::dataFolder());
        std::filesystem::create_directory(test::dataFolder());
    }
    // This is a start and not a mere look: constructing the DataSource may restore the main file
    // and move others aside, so checks of the files as a save left them must come before this
    // call. The temporary lives until the end of the expression, past the read of the coins.
    static int loadedCoins() { return DataSource().getGameUser()->getCoin(); }

    static void saveCoins(int coins) {
        // Saving begins with a start too, so any recovery of damaged files runs here, before the
        // new coins are written.
        const DataSource store;
        store.getGameUser()->setCoin(coins);
        store.save();
    }

    static void writeSave(const std::string& json) {
        const auto* root = dynamic_cast<Dictionary*>(KRJSON::create()->objectWithString(json.c_str()));
        // A failed assertion returns from this helper alone; the test that called it is marked as
        // failed but runs on.
        ASSERT_TRUE(KRKeyedArchiver::archiveDictionarytoFile(root, settings::kSaveKey, path())) << json;
    }

    /// The coins in a copy of the save, read as one archive; -1 when it holds none.
    static int coinsIn(const char* name) {
        const Dictionary* root = KRKeyedArchiver::unarchiveFileAlone(settings::kSaveKey, path(name));
        const auto* coder = root ? root->get<KRCoder>("gameUser") : nullptr;
        if (!coder) return -1;
        const auto user = makeOwned<GameUser>();
        user->initWithCoder(coder);
        return user->getCoin();
    }

    static void setModified(const char* name, std::int64_t nanoseconds) {
        // Splits the count into whole seconds and the rest: 1'700'000'000'000'000'001 becomes
        // 1'700'000'000 s and 1 ns. The count must not be negative, as the remainder would then be
        // negative too, which utimensat does not accept.
        const timespec time{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
        // The first entry is the access time and the second the modification time; both get the
        // same value.
        const timespec times[] = {time, time};
        ASSERT_EQ(::utimensat(AT_FDCWD, path(name).c_str(), times, 0), 0) << name;
    }

    static std::string record(const std::string& fields) {
        // Wraps fields in the envelope of an archived object: the field "m_nCoin": 55 becomes
        // {"CodingClass": "KRCoder", "CodingValue": {"m_nCoin": 55}}.
        return R"({"CodingClass": "KRCoder", "CodingValue": {)" + fields + "}}";
    }

    /// Saves 2000 coins over 1000 in a process of its own, whose file operation number `step` fails or is its last.
    /// False when the save has fewer steps.
    static bool saveWithFaultAt(int step, bool kill) {
        emptyDataFolder();
        // The parent writes this save before the fork and without faults, so every run begins from
        // the same whole files with 1000 coins.
        saveCoins(1000);
        if (fork() == 0) {
            // The start comes before the injector is set, so its own file operations are not
            // counted as steps of the save. The injector exists only in the child's memory, and
            // the parent's later starts run without faults.
            const DataSource store;
            store.getGameUser()->setCoin(2000);
            FileSystem::shared().setFaultInjector([&](FileStep, const std::string&) {
                // Counts down to the chosen operation: with step 2, the first two pass and the
                // third finds 0 and is hit. The decrement has then made step negative, so later
                // operations pass again and exactly one fails.
                if (step-- != 0) return true;
                if (kill) _exit(1);
                return false;
            });
            store.save();
            // Exits with 1 when the fault was reached and 0 when the save ended before it, which
            // is how the parent learns that there are no more steps. _exit also skips the exit
            // handlers and buffers copied from the parent, so the child does not finish the test
            // program a second time.
            _exit(step < 0);
        }
        int status = 0;
        // The child must be gone before the caller reads the files that it was writing.
        wait(&status);
        // A child that died of a signal also gives a status other than 0, which would pass for a
        // fault that was reached; this check tells the two apart.
        EXPECT_TRUE(WIFEXITED(status));
        return status != 0;
    }

    test::FakeJava java;
    test::LogCapture log;
};

// The first half sets values unlike a new player's and saves them; the second reads them through a
// fresh DataSource, so that only what reached the disk can match.
TEST_F(DataSourceTest, ANewPlayerIsSavedAndComesBack) {
    {
        const DataSource store;
        GameUser& user = *store.getGameUser();
        EXPECT_TRUE(store.getAppInfo()->getIsNewUser());
        EXPECT_EQ(user.getPropWithID(BoostType::ThreeMoreShots)->getCount(), 0);
        EXPECT_EQ(user.getPropWithID(BoostType::Color)->getCount(), 3);
        // A start in an empty folder writes nothing by itself; the first file comes with save().
        EXPECT_TRUE(std::filesystem::is_empty(test::dataFolder()));

        user.setUnlockLevel(12);
        user.addLife(4);
        // Above the range of 32 bits, so a refresh time cut to an int on its way through the
        // archive would show.
        user.setRefreshTime(5'000'000'000);
        user.getLevelStarDic()->setString("11", "3");
        user.getLevelScoreDic()->setString("11", "48200");
        user.getPropWithID(BoostType::Fire)->use();
        user.resetInfoForVedeoSpin(4, 1700000000.5);
        store.getAppInfo()->setIsFirstInGame(false);
        store.getAppSetting()->setGameLanguage(KRLanguageType::Italian);
        store.save();
    }
    const DataSource store;
    GameUser& user = *store.getGameUser();
    EXPECT_FALSE(store.getAppInfo()->getIsNewUser());
    EXPECT_FALSE(store.getAppInfo()->getIsFirstInGame());
    EXPECT_EQ(store.getAppSetting()->getGameLanguage(), KRLanguageType::Italian);
    EXPECT_EQ(user.getUnlockLevel(), 12);
    // The 5 lives of a new player and the 4 added: lives above the full count are saved as they
    // are.
    EXPECT_EQ(user.getCurrentLives(), 9);
    EXPECT_EQ(user.getRefreshTime(), 5'000'000'000);
    EXPECT_EQ(user.getLevelStarDic()->valueForKey("11")->str(), "3");
    EXPECT_EQ(user.getLevelScoreDic()->valueForKey("11")->str(), "48200");
    EXPECT_EQ(user.getPropWithID(BoostType::Fire)->getCount(), 2);
    // The half second is exact in binary, so equality also shows that the fraction was kept.
    EXPECT_EQ(user.getWatchVideoSpinGiftDate(), 1700000000.5);
    EXPECT_TRUE(user.getIsEmptyLifeFirstTime());
    EXPECT_TRUE(user.getNewUserReport());
    EXPECT_THAT(java.takeCalls(), Contains("keyedArchiverCopyFile(" + path() + ", " + path("userdatabk.bin") + ")"));
}

// The loop moves the fault one operation further each time, until a save ends without meeting it.
// After each fault the next start must load whole progress, either 1000 or 2000, and the save
// after that must work.
TEST_F(DataSourceTest, AFailureOrAKillAtAnyStepLeavesTheOldOrTheNewProgress) {
    for (const bool kill : {false, true}) {
        int step = 0;
        int afterTheBk = 0;
        for (; saveWithFaultAt(step, kill); ++step) {
            // Once the ".bk" holds the new progress, the start goes on from it, whatever the main file still holds.
            const int lastSaved = coinsIn("userdata.bin.bk");
            // Adds 1 for each fault that left the .bk new and the main file old, the state in
            // which the choice between the two matters.
            afterTheBk += lastSaved == 2000 && coinsIn("userdata.bin") == 1000;
            EXPECT_EQ(loadedCoins(), lastSaved) << "step " << step << (kill ? " killed" : " failed");
            saveCoins(3000);
            EXPECT_EQ(loadedCoins(), 3000) << "what step " << step << " left behind blocks the next save";
        }
        // Lower bounds keep the test from passing emptily, for example if the injector were no
        // longer asked and the loop ended at step 0.
        EXPECT_GE(step, 8);
        EXPECT_GE(afterTheBk, 4) << "steps between the renames of the .bk and of the main file";
        // The call that ended the loop met no fault, so its 2000 coins are in place.
        EXPECT_EQ(loadedCoins(), 2000);
    }
}

TEST_F(DataSourceTest, OfAWholeMainFileAndItsBkTheOneWrittenLaterWins) {
    constexpr std::int64_t kThen = 1'700'000'000'000'000'000;
    saveCoins(1000);
    const auto older = FileSystem::shared().read(path());
    saveCoins(2000);
    const auto newer = FileSystem::shared().read(path());
    const struct {
        const char* what;
        // Views the bytes of newer or of a literal, so newer has to outlive the table.
        std::string_view bk;
        std::int64_t bkAfterMain;
        int coins;
        /// Where the copy that was not used ends.
        const char* asideAs;
    } cases[] = {
        {"a save cut short before its copy onto the main file", *newer, 1, 2000, "userdata.bin.kept"},
        {"times that cannot tell", *newer, 0, 2000, "userdata.bin.kept"},
        {"a main file put back by hand, or a clock stepped back before the .bk", *newer, -1, 1000,
         "userdata.bin.bk.kept"},
        {"a .bk damaged after the main file was written", "<plist><dict><key>kKRKe", 1, 1000,
         "userdata.bin.bk.damaged"},
        {"a .bk damaged before the main file was written", "<plist><dict><key>kKRKe", -1, 1000,
         "userdata.bin.bk.damaged"},
    };
    for (const auto& [what, bk, bkAfterMain, coins, asideAs] : cases) {
        SCOPED_TRACE(what);
        emptyDataFolder();
        ASSERT_TRUE(FileSystem::shared().write(path(), *older) &&
                    FileSystem::shared().write(path("userdata.bin.bk"), bk));
        // The times are set after both writes, since a write would stamp the file with the
        // present. The difference of 1 ns needs a file system that stores times that finely.
        setModified("userdata.bin", kThen);
        setModified("userdata.bin.bk", kThen + bkAfterMain);
        // Takes the calls made so far, so that the copy expected below can only come from this
        // case's start.
        java.takeCalls();

        EXPECT_EQ(loadedCoins(), coins);
        const char* used = coins == 2000 ? "userdata.bin.bk" : "userdata.bin";
        // Whichever file wins, the main file holds its bytes after the start: the older ones stay,
        // or the .bk's replace them.
        EXPECT_EQ(FileSystem::shared().read(path()), coins == 2000 ? newer : older);
        EXPECT_THAT(java.takeCalls(),
                    Contains("keyedArchiverCopyFile(" + path(used) + ", " + path("userdatabk.bin") + ")"));
        // The losing file is moved and not deleted: the older main file where the .bk won, else
        // the .bk's own bytes, damaged or whole.
        EXPECT_EQ(FileSystem::shared().read(path(asideAs)), coins == 2000 ? *older : std::string(bk));
    }
}

// The main file with 1000 coins is moved away, 2000 are saved, and the old file is moved back. Its
// time is then older than that of the .bk, so the start prefers the .bk until the user touches the
// file or removes the .bk.
TEST_F(DataSourceTest, ASavePutBackWithItsOldTimeIsKeptAndIsUsedOnceTouchedOrWithoutTheBk) {
    constexpr std::int64_t kThen = 1'700'000'000'000'000'000;
    const struct {
        const char* what;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing; they reach the files through the static path().
        void (*after)();
        int coins;
    } cases[] = {
        {"put back alone", [] {}, 2000},
        {"the .bk removed", [] { std::filesystem::remove(path("userdata.bin.bk")); }, 1000},
        // As touch does it a moment later: a touch in the clock tick of the .bk's write would leave the two the same.
        {"touched",
         [] {
             const auto bk = std::filesystem::last_write_time(path("userdata.bin.bk"));
             std::filesystem::last_write_time(path(), bk + std::chrono::seconds(1));
         },
         1000},
    };
    for (const auto& [what, after, coins] : cases) {
        SCOPED_TRACE(what);
        emptyDataFolder();
        saveCoins(1000);
        const auto putAway = FileSystem::shared().read(path());
        std::filesystem::rename(path(), path("put-away"));
        setModified("put-away", kThen);
        // This start finds no main file and goes on from the .bk; its save then writes a new main
        // file and a newer .bk.
        saveCoins(2000);
        // As mv does it, with the time that the file had.
        std::filesystem::rename(path("put-away"), path());
        after();

        EXPECT_EQ(loadedCoins(), coins);
        if (coins == 2000) {
            // The file put back lost, but its bytes are kept, so the player can still return to
            // it.
            EXPECT_EQ(FileSystem::shared().read(path("userdata.bin.kept")), putAway);
        }
        // Neither the kept file nor the changed times may hinder the next save.
        saveCoins(3000);
        EXPECT_EQ(loadedCoins(), 3000);
    }
}

TEST_F(DataSourceTest, AFullOrReadOnlyFolderLeavesTheOldSaveWhole) {
    saveCoins(1000);
    const auto before = FileSystem::shared().read(path());
    for (const FileStep refused : {FileStep::Create, FileStep::Write}) {
        // Refuses one kind of operation throughout and lets the others pass. Setting the next
        // injector replaces this one.
        FileSystem::shared().setFaultInjector([=](FileStep step, const std::string&) { return step != refused; });
        saveCoins(2000);
        EXPECT_EQ(FileSystem::shared().read(path()), before);
    }
}

// Goes down the order of fallback one damaged file at a time: the main file, its .bk,
// userdatabk.bin, and at last a new player.
TEST_F(DataSourceTest, ADamagedSaveFallsBackToItsCopies) {
    const auto damage = [](const char* name) { FileSystem::shared().write(path(name), "<plist><dict><key>kKRKe"); };
    saveCoins(1000);
    // Made by hand, because FakeJava records keyedArchiverCopyFile but copies no file. It is taken
    // between the two saves, so its 1000 coins tell it from the 2000 in the other files.
    std::filesystem::copy(path(), path("userdatabk.bin"));
    saveCoins(2000);

    damage("userdata.bin");
    EXPECT_EQ(loadedCoins(), 2000);

    // The start above restored the save from the .bk, so the main file has to be damaged anew,
    // this time together with the .bk.
    damage("userdata.bin");
    damage("userdata.bin.bk");
    java.takeCalls();
    EXPECT_EQ(loadedCoins(), 1000);
    // With userdatabk.bin as the source of the progress, the start must not ask for a copy onto
    // it.
    EXPECT_THAT(java.takeCalls(), testing::Not(Contains(HasSubstr("keyedArchiverCopyFile"))));

    damage("userdatabk.bin");
    EXPECT_EQ(loadedCoins(), GameUser::kStartCoins);
    EXPECT_THAT(java.takeCalls(),
                testing::IsSupersetOf({HasSubstr("[LoadBackupUserDataError]"), HasSubstr("[LoadUserDataError]")}));
}

// The start can read neither file and begins a new player, whose save would take the place of the
// old progress. Both files must be under their .damaged names by then, still readable with the key
// they were written with.
TEST_F(DataSourceTest, ASaveThatCannotBeReadIsKeptAsideBeforeTheNewPlayerSaves) {
    // Whole files that this build cannot decipher, as another build's key would leave them.
    constexpr std::string_view otherKey = "AnotherBuildsSecret";
    const auto player = makeOwned<GameUser>();
    player->setCoin(4321);
    auto* progress = Dictionary::create();
    progress->set("gameUser", player);
    ASSERT_TRUE(KRKeyedArchiver::archiveDictionarytoFile(progress, otherKey, path()));
    std::filesystem::copy(path(), path("userdatabk.bin"));
    // Without a .bk only the two unreadable files are left to choose from. remove() does not mind
    // if there is none.
    std::filesystem::remove(path("userdata.bin.bk"));

    saveCoins(7);
    EXPECT_EQ(loadedCoins(), 7);
    for (const char* kept : {"userdata.bin.damaged", "userdatabk.bin.damaged"}) {
        bool ok = false;
        const Dictionary* root = KRKeyedArchiver::unarchiveFromFile(otherKey, path(kept), &ok);
        ASSERT_TRUE(root) << kept;
        const auto user = makeOwned<GameUser>();
        user->initWithCoder(root->get<KRCoder>("gameUser"));
        EXPECT_EQ(user->getCoin(), 4321) << kept;
    }
    EXPECT_THAT(log.lines, Contains(HasSubstr("userdata.bin.damaged")));
}

// If a damaged file cannot be moved aside, saving is held back rather than written over it: both
// files keep their bytes, and the 2000 coins stay in memory only.
TEST_F(DataSourceTest, ADamagedCopyThatCannotBeSetAsideIsWrittenOverByNothingThatStartDoes) {
    const struct {
        const char* damaged;
        const char* goesOnFrom;
    } cases[] = {
        {"userdata.bin", "userdata.bin.bk"},
        // Written after the whole main file, so read and passed over.
        {"userdata.bin.bk", "userdata.bin"},
    };
    for (const auto& [damagedName, goesOnFrom] : cases) {
        SCOPED_TRACE(damagedName);
        emptyDataFolder();
        saveCoins(1000);
        ASSERT_TRUE(FileSystem::shared().write(path(damagedName), "<plist><dict><key>kKRKe"));
        const auto damaged = FileSystem::shared().read(path(damagedName));
        const auto whole = FileSystem::shared().read(path(goesOnFrom));
        // Refuses just the renames to a .damaged name; other renames and all writes still work, so
        // it is the store's own decision that leaves the files alone.
        FileSystem::shared().setFaultInjector([](FileStep step, const std::string& file) {
            return step != FileStep::Rename || !file.ends_with(".damaged");
        });
        java.takeCalls();
        saveCoins(2000);
        EXPECT_EQ(FileSystem::shared().read(path(damagedName)), damaged);
        EXPECT_EQ(FileSystem::shared().read(path(goesOnFrom)), whole);
        EXPECT_THAT(java.takeCalls(),
                    Contains("keyedArchiverCopyFile(" + path(goesOnFrom) + ", " + path("userdatabk.bin") + ")"));
        EXPECT_THAT(log.lines, Contains(HasSubstr("nor set aside")));

        FileSystem::shared().setFaultInjector({});
        // With the fault gone, the start still finds 1000, which shows that the earlier save did
        // not reach the disk, and now sets the damaged file aside.
        EXPECT_EQ(loadedCoins(), 1000);
        EXPECT_EQ(FileSystem::shared().read(path(damagedName) + ".damaged"), damaged);
    }
}

TEST_F(DataSourceTest, AStartRemovesTheDraftsOfTheSaveThatAKillLeft) {
    saveCoins(1000);
    const std::vector<std::string> drafts = {"userdata.bin.tmp", "userdata.bin.bk.tmp", "userdatabk.bin.tmp",
                                             "userdata.bin.damaged.tmp", "userdatabk.bin.damaged.tmp"};
    for (const std::string& draft : drafts) ASSERT_TRUE(FileSystem::shared().write(path(draft.c_str()), "cut"));
    // Not a file of the save.
    ASSERT_TRUE(FileSystem::shared().write(path("kradkitdata.bin.tmp"), "cut"));
    // Not a plain file, so not a draft, but in the way of one.
    ASSERT_TRUE(FileSystem::shared().makeFolder(path("userdata.bin.bk.damaged.tmp/x")));

    EXPECT_EQ(loadedCoins(), 1000);
    for (const std::string& draft : drafts) EXPECT_FALSE(std::filesystem::exists(path(draft.c_str()))) << draft;
    EXPECT_TRUE(std::filesystem::exists(path("kradkitdata.bin.tmp")));
    EXPECT_FALSE(std::filesystem::exists(path("userdata.bin.bk.damaged.tmp")));
    // The folder is moved with its content, where the plain drafts are deleted.
    EXPECT_TRUE(std::filesystem::is_directory(path("userdata.bin.bk.damaged.tmp.damaged/x")));
}

TEST_F(DataSourceTest, AStartKeepsAsideWhatStandsInTheWayOfADraftAndTheSavesGoOn) {
    namespace fs = std::filesystem;
    const char* drafts[] = {"userdata.bin.tmp", "userdata.bin.bk.tmp", "userdatabk.bin.tmp"};
    for (const auto& [what, put, plainFile] : test::draftObstacles()) {
        // A plain file under a draft's name counts as a draft and is removed, which the test
        // before covers; here only other kinds are put in the way.
        if (plainFile) continue;
        SCOPED_TRACE(what);
        emptyDataFolder();
        // Comes before the obstacles, so that there is progress to lose.
        saveCoins(1000);
        std::vector<std::unique_ptr<test::PipeReader>> readers;
        std::vector<fs::path> links;
        for (const char* draft : drafts) {
            put(path(draft));
            readers.push_back(std::make_unique<test::PipeReader>(path(draft)));
            // Notes where a link points, or an empty path for other kinds, so that the check below
            // can tell whether the link itself was moved.
            links.push_back(fs::is_symlink(path(draft)) ? fs::read_symlink(path(draft)) : fs::path());
        }
        // symlink_status looks at the link and not at its target. The three obstacles are of one
        // kind, so the first stands for all.
        const fs::file_type kind = fs::symlink_status(path(drafts[0])).type();
        java.takeCalls();

        saveCoins(2000);
        EXPECT_EQ(loadedCoins(), 2000);
        EXPECT_EQ(FileSystem::shared().read(path("userdata.bin.bk")), FileSystem::shared().read(path()));
        EXPECT_THAT(java.takeCalls(),
                    Contains("keyedArchiverCopyFile(" + path() + ", " + path("userdatabk.bin") + ")"));
        for (std::size_t i = 0; i < std::size(drafts); ++i) {
            const std::string kept = path(drafts[i]) + ".damaged";
            // exists() on the path would follow a link and miss one whose target is gone; asking
            // about the symlink_status also finds that.
            EXPECT_FALSE(fs::exists(fs::symlink_status(path(drafts[i])))) << drafts[i];
            EXPECT_EQ(fs::symlink_status(kept).type(), kind) << kept;
            EXPECT_EQ(fs::is_symlink(kept) ? fs::read_symlink(kept) : fs::path(), links[i]) << kept;
        }
        test::expectNothingWrittenElsewhere();
        EXPECT_THAT(log.lines, Contains(HasSubstr("userdata.bin.tmp.damaged")));
    }
}

TEST_F(DataSourceTest, AFolderInThePlaceOfTheStartsCopyIsKeptAsideBesideAWholeSave) {
    saveCoins(1000);
    ASSERT_TRUE(FileSystem::shared().makeFolder(path("userdatabk.bin/x")));
    java.takeCalls();
    EXPECT_EQ(loadedCoins(), 1000);
    EXPECT_TRUE(std::filesystem::is_directory(path("userdatabk.bin.damaged/x")));
    // The place is free for the copy, and stays empty here because FakeJava does not carry it out.
    EXPECT_FALSE(std::filesystem::exists(path("userdatabk.bin")));
    EXPECT_THAT(java.takeCalls(), Contains("keyedArchiverCopyFile(" + path() + ", " + path("userdatabk.bin") + ")"));
}

TEST_F(DataSourceTest, MistypedAndAbsurdValuesLoadAsDefaults) {
    // Each value is wrong in type or in range. 99999999999999 would fit a 64-bit refresh time, yet
    // 0 is expected for it too, so the limits are narrower than the type.
    for (const std::string bad :
         {"\"many\"", "null", "[1]", "{\"a\": 1}", "-99999999999999", "99999999999999", "1e300"}) {
        SCOPED_TRACE(bad);
        const auto allBad = [&](std::initializer_list<const char*> keys) {
            // The first field gives each later one a comma to follow and shows that an unknown
            // name does no harm. For "count" and null the result is "unknown": 1, "count": null.
            std::string fields = "\"unknown\": 1";
            for (const std::string key : keys) fields += ", \"" + key + "\": " + bad;
            return fields;
        };
        // Three ways for a booster's entry to be bad: its count, its boostID beside a good count
        // of 50, and the whole entry.
        const std::string props = "{\"6\": " + record(allBad({"count"}) + ", \"boostID\": 6") +
                                  ", \"7\": " + record(allBad({"boostID"}) + ", \"count\": 50") + ", \"8\": " + bad +
                                  "}";
        writeSave("{\"gameUser\": " +
                  record(allBad({"m_nUnlockLvel", "m_nCoin", "m_nCurrentLives", "m_nRefreshTime", "m_nDailyDays",
                                 "m_nServerLocalTimeDelta", "m_nWatchVideoForSpinDate", "m_pLevelScoreDic",
                                 "UserReport", "pLevel"}) +
                         R"(, "m_pLevelStarDic": {"1": "2", "2": "77", "3": []}, "m_pPropsDic": )" + props) +
                  ", \"appSetting\": " + record(allBad({"gameLanguage"})) +
                  ", \"appInfo\": " + record(allBad({"showRatePlayTimes", "playTimesForAd"})) +
                  ", \"iapInfo\": " + record(allBad({"purchasedProducts", "lastEndDiscountDate"})) + "}");

        const DataSource store;
        GameUser& user = *store.getGameUser();
        EXPECT_EQ(user.getUnlockLevel(), 1);
        EXPECT_EQ(user.getCoin(), 200);
        EXPECT_EQ(user.getCurrentLives(), 5);
        EXPECT_EQ(user.getRefreshTime(), 0);
        EXPECT_EQ(user.getDialyDays(), 1);
        EXPECT_EQ(user.getServerLocalTimeDelta(), 0);
        EXPECT_EQ(user.getWatchVideoSpinGiftDate(), 0);
        EXPECT_EQ(user.getShowDefaultBeginLevel(), 1);
        // A new player has this flag and the report below; a saved user whose record lacks them or
        // holds a bad value does not get them back.
        EXPECT_FALSE(user.getIsEmptyLifeFirstTime());
        EXPECT_FALSE(user.getNewUserReport());
        // Entries are judged one by one: "2" stays for level 1, while 77 and the list are dropped.
        EXPECT_THAT(user.getLevelStarDic()->keys(), testing::ElementsAre("1"));
        EXPECT_TRUE(user.getLevelScoreDic()->empty());
        // Color ends at 0 although a new player has 3, while Fire keeps the new player's 3 and
        // does not take the 50.
        EXPECT_EQ(user.getPropWithID(BoostType::Color)->getCount(), 0);
        EXPECT_EQ(user.getPropWithID(BoostType::Fire)->getCount(), 3);
        EXPECT_EQ(store.getAppSetting()->getGameLanguage(), KRLanguageType::NotChosen);
        EXPECT_EQ(store.getAppInfo()->getShowRatePlayTimes(), 3);
        EXPECT_EQ(store.getAppInfo()->getPlayTimesForAd(), 0);
        EXPECT_FALSE(store.getIAPInfo()->getLastEndDiscountDate());
    }
}

// appInfo is a number instead of a record, so it alone starts new; the 55 coins beside it still
// load. The file as it was is kept, and userdatabk.bin is not replaced by a save that was only
// partly readable.
TEST_F(DataSourceTest, AMalformedRecordStartsNewAndSparesTheOthersAndTheBackup) {
    writeSave(R"({"appInfo": 7, "iapInfo": {}, "gameUser": )" + record(R"("m_nCoin": 55)") + "}");
    const auto written = FileSystem::shared().read(path());
    java.takeCalls();
    const DataSource store;
    EXPECT_TRUE(store.getAppInfo()->getIsFirstInGame());
    EXPECT_EQ(store.getGameUser()->getCoin(), 55);
    EXPECT_THAT(java.takeCalls(), testing::Not(Contains(HasSubstr("keyedArchiverCopyFile"))));
    EXPECT_EQ(FileSystem::shared().read(path("userdata.bin.damaged")), written);
}

} // namespace
