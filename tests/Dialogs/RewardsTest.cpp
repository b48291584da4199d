/*
 * Checks how rewards are drawn, shown and paid: the odds and motion of the prize wheel, the gift
 * box, lives that are won, and the daily bonus. The draw and the motion are tested directly with
 * made-up prizes and frame times, the dialogs on a stage with a controlled clock. Video reports
 * arrive as notifications, which is how a wheel is set turning here. Where a payout must outlast
 * the dialog, a fresh DataSource is asked for the saved values instead of the user in memory.
 */
#include <cmath>
#include <filesystem>

#include "Dialogs/Rewards/DailyBonusLayer.h"
#include "Dialogs/Rewards/RouletteAlert.h"
#include "Dialogs/Rewards/VideoGiftLayer.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Save/LocalTime.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/files/FileSystem.h"
#include "engine/net/HttpClient.h"
#include "tests/Dialogs/DialogStage.h"
#include "tests/support/TestFolders.h"

// Whole days of the daily bonus and whole spins are played in tests/scenarios.

using namespace engine;
using enum RouletteBonusType;

namespace {

using Rewards = test::DialogStage;

// The numbers go in as text, the form in which the configuration's entries are read.
RefPtr<RouletteBonusCfg> prize(RouletteBonusType type, int number, int weight) {
    auto* entry = Dictionary::create();
    entry->setString("type", std::to_string(toInt(type)));
    entry->setString("number", std::to_string(number));
    entry->setString("weight", std::to_string(weight));
    return RouletteBonusCfg::create(entry);
}

// Before a first box the weight climbs fast: 5 becomes 16 after one spin and stays at 95 from the
// fifth on. Once the player has had a box it climbs slowly and stops early: 2 is 3 at 20 and 49
// spins, and 5 from 60 on.
TEST(SpinDraw, TheGiftBoxGrowsLikelierUpToItsCap) {
    const struct {
        int weight, spins;
        bool hadBox;
        int expected;
    } cases[] = {{5, 0, false, 5}, {5, 1, false, 16}, {5, 5, false, 95}, {5, 10, false, 95}, {5, 30, false, 95},
                 {2, 20, true, 3}, {2, 49, true, 3},  {2, 60, true, 5},  {2, 1000, true, 5}, {5, 40, true, 5}};
    for (const auto& [weight, spins, hadBox, expected] : cases) {
        const spin::Prizes prizes{prize(GiftBox, 0, weight), prize(Coins, 10, 100 - weight)};
        EXPECT_EQ(spin::giftBoxWeight(prizes, spins, hadBox), expected) << weight << " after " << spins;
    }
}

// The weights make the order of the rules visible. By odds alone the gift box would win nearly
// every time, yet a player without lives gets index 3, whose weight is 1, and a first spin gets
// coins of weight 0.
TEST_F(Rewards, EmptyLivesComeBeforeTheFirstSpinsCoinsAndThoseBeforeTheOdds) {
    const spin::Prizes prizes{prize(GiftBox, 0, 1'000'000), prize(Coins, 10, 0), prize(Coins, 5, 0),
                              prize(Lives, 2, 1)};
    Random::shared().pinSeed(1);
    EXPECT_EQ(spin::randomBonus({}, gameUser()).index, spin::kNoPrize);

    GameUser withoutLives;
    withoutLives.setCurrentLives(0);
    EXPECT_EQ(spin::randomBonus(prizes, withoutLives).index, 3);

    GameUser user;
    // Of the two coin prizes the first spin takes the 5, not the 10, and as it brought no box the
    // counter goes to 1.
    EXPECT_EQ(spin::randomBonus(prizes, user).index, 2);
    EXPECT_EQ(user.getSpinTimesUntilGetGiftBox(), 1);
    const spin::Result box = spin::randomBonus(prizes, user);
    EXPECT_EQ(box.index, 0);
    // The draw itself hands over the booster, so the count is already one above a new player's,
    // and the counter starts again at 0.
    EXPECT_EQ(user.getPropWithID(box.booster)->getCount(), GameUser().getPropWithID(box.booster)->getCount() + 1);
    EXPECT_EQ(user.getSpinTimesUntilGetGiftBox(), 0);
}

TEST(SpinMotion, StopsInTheDrawnSectorAtAnyFrameRate) {
    for (const float framesPerSecond : {60.0f, 30.0f, 17.0f}) {
        for (int start = 0; start < 360; start += 7) {
            const int sector = start % SpinMotion::kSectors;
            SpinMotion motion(static_cast<float>(start), sector);
            // The limit is sixty seconds of frames, so a motion that never ends fails the test
            // instead of hanging it.
            for (int frame = 0; motion.advance(1 / framesPerSecond); ++frame) ASSERT_LT(frame, 60 * framesPerSecond);
            // Turning the wheel forward brings sectors of lower angle to the top, hence the
            // subtraction: after 370 degrees the top is at 350.
            const float atTheTop = 360 - std::fmod(motion.getRotation(), 360.0f);
            EXPECT_EQ(static_cast<int>(atTheTop / SpinMotion::kSectorAngle), sector) << framesPerSecond << " " << start;
        }
    }
}

TEST_F(Rewards, TheGiftBoxClaimsInEnglishInEveryLanguageButTheTwoChinese) {
    using enum korvane::KRLanguageType;
    const std::pair<korvane::KRLanguageType, const char*> cases[] = {
        {English, "en"}, {Russian, "en"}, {Arabic, "en"}, {Chinese, "zh"}, {TraditionalChinese, "tzh"}};
    // The wheel's scene loads the buttons.
    ScreenArt art;
    art.addSheet("AlertLayer/AlertButton.plist");
    for (const auto& [language, caption] : cases) {
        korvane::KRLanguageHelper::setCurrentLanguage(language);
        VideoGiftLayer* box = stage.add(VideoGiftLayer::create(BoostType::Color));
        stage.wait(1.5f);
        EXPECT_TRUE(find("VideoGiftLayer/claim_on_" + std::string(caption) + ".png")) << caption;
        // Taken away before the next language, or its caption could still be found there.
        box->removeFromParent();
    }
}

TEST_F(Rewards, WonLivesBringTheRefillForwardOrEndIt) {
    GameUser& user = gameUser();
    user.setCurrentLives(1);
    user.setRefreshTime(clock.now + 7000);
    // Two lives are worth 2 * 1800 = 3600 seconds, so 7000 becomes 3400. Three more lift 3 to 6,
    // above the full five, and no refill is left to wait for.
    giveLives(user, 2);
    EXPECT_EQ(user.getRefreshTime(), clock.now + 3400);
    giveLives(user, 3);
    EXPECT_EQ(user.getCurrentLives(), 6);
    EXPECT_EQ(user.getRefreshTime(), 0);
}

TEST_F(Rewards, ADayOf25HoursHasOneBonus) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    constexpr double kMidnightAfterTheClocksGoBack = 1'698'620'400;
    // At 23:30 this day is already 24.5 hours old. Adding 24 hours to its start would give 23:00,
    // which has passed, so the next midnight has to come from the calendar.
    EXPECT_EQ(nextMidnight(kMidnightAfterTheClocksGoBack - 1800), kMidnightAfterTheClocksGoBack);
}

TEST_F(Rewards, NothingIsCollectedWithoutTheServersTime) {
    // This transport never calls back, so the request stays open: the dialog keeps loading, offers
    // no second retry and pays nothing.
    HttpClient::shared().setTransport([](const HttpRequest&, auto) {});
    open(DailyBonusLayer::createWithDelegate(nullptr));
    tap("DailyBonusLayer/item_now.png");
    tap("DailyBonusLayer/retry_font_on_en.png");
    stage.wait(3);
    EXPECT_TRUE(find("DailyBonusLayer/loading.png"));
    EXPECT_FALSE(find("DailyBonusLayer/retry_font_on_en.png"));
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins);
}

TEST_F(Rewards, AWheelThatLeavesTheStageWhileTurningPaysOnce) {
    gameUser().setUnlockLevel(10);
    const auto wheel = open(RouletteAlert::create(RouletteAlertAutoPop::Player));
    EXPECT_TRUE(find("RouletteLayer/loading_en.png"));
    // The second report arrives while the wheel is turning and must not count as another video.
    for (int report = 0; report < 2; ++report)
        NotificationCenter::shared().post(korvane::kNotificationVideoAdsCompleted);
    stage.wait(1);
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins);

    // Leaving the stage cuts the spin short, yet the 5 coins of a first spin have to be in the
    // save, and only once.
    wheel->removeFromParent();
    NotificationCenter::shared().post(kNotificationApplicationDidEnterBackground);
    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getCoin(), GameUser::kStartCoins + 5);
    EXPECT_EQ(saved.getGameUser()->getWatchVideoForSpinTimes(), 1);
}

TEST_F(Rewards, AWheelThatStopsOnAPrizeOfUnknownKindClosesAndGivesNothing) {
    // The wheel takes its prizes from the game's configuration alone, so a copy of it with every prize of an unknown
    // kind goes ahead of the package's.
    FileSystem& files = FileSystem::shared();
    Dictionary* root = korvane::KRKeyedArchiver::unarchiveFromFile(settings::kConfigKey,
                                                                   files.fullPath(GameConfig::kArchiveInPackage));
    ASSERT_TRUE(root);
    Array* prizes = root->get<Array>("RouletteBonusCfg");
    ASSERT_TRUE(prizes);
    for (std::size_t i = 0; i < prizes->size(); ++i) prizes->at<Dictionary>(i)->setString("type", "7");
    const std::string staged = test::dataFolder() + "staged/";
    std::filesystem::create_directories(staged + folderOf(GameConfig::kArchiveInPackage));
    ASSERT_TRUE(korvane::KRKeyedArchiver::archiveDictionarytoFile(root, settings::kConfigKey,
                                                                  staged + GameConfig::kArchiveInPackage));
    std::vector<std::string> searchPaths = files.getSearchPaths();
    // The staged copy keeps the package's relative path, and the first search path that has the
    // file wins.
    searchPaths.insert(searchPaths.begin(), staged);
    files.setSearchPaths(searchPaths);
    GameConfig::sharedGameConfig()->decryptGameCfg();
    // Proves that the copy was read; otherwise the rest would run on ordinary prizes.
    ASSERT_EQ(toInt(GameConfig::sharedGameConfig()->getRouletteBonusArray().at(0)->getBonusType()), 7);

    gameUser().setUnlockLevel(10);
    const int lives = gameUser().getCurrentLives();
    const auto wheel = open(RouletteAlert::create(RouletteAlertAutoPop::Player));
    NotificationCenter::shared().post(korvane::kNotificationVideoAdsCompleted);
    stage.wait(20);
    // The test's own reference keeps the wheel alive, so it can still be asked for its parent
    // after closing.
    EXPECT_FALSE(wheel->getParent());
    EXPECT_EQ(gameUser().getCoin(), GameUser::kStartCoins);
    EXPECT_EQ(gameUser().getCurrentLives(), lives);
    EXPECT_EQ(DataSource().getGameUser()->getWatchVideoForSpinTimes(), 1);
}

} // namespace
