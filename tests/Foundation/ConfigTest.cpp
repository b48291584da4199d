/*
 * Checks how levels and tables are read, converted, packed into the archive and written back. The
 * LevelCfg tests work on small JSON texts; the Config tests use a package folder that is filled
 * afresh for each test. There the plain lists are packed by encryptGameCfg and read by
 * decryptGameCfg, while LevelEditManager writes edited levels and points. The file system is
 * shared, so a fault injector has to be removed again before the test ends.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "BuildSettings.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Config/LevelFile.h"
#include "Foundation/Util/DictionaryPath.h"
#include "Foundation/Util/TextUtil.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Json/KRJSON.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "tests/support/Stage.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace korvane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

Dictionary* parse(const char* json) {
    // Null if the text does not hold a JSON object at its top.
    return dynamic_cast<Dictionary*>(KRJSON().objectWithString(json));
}

std::string asJson(const Object* object) {
    return KRJSON().stringWithObject(object)->str();
}

TEST(LevelCfg, ReadsFlagsAndBoostersByTheirOwnRules) {
    // "true" switches on the first flag but not the second. Of the boosters "0,3,,5", the 0 and
    // the gap are skipped. A text in place of the lines counts as no lines.
    const LevelCfg* level =
        LevelCfg::create(parse(R"({"IsNewLevel":"true","IsHardMode":"true","guideboosts":"0,3,,5","NewBubbles":"x"})"));
    EXPECT_TRUE(level->getIsNewLevel());
    EXPECT_FALSE(level->getIsHardMode());
    EXPECT_EQ(level->getGameMode(), GameMode::None);
    EXPECT_THAT(level->getGuideBoosts(), ElementsAre(BoostType::SuperShooter, BoostType::ThreeMoreShots));
    EXPECT_FALSE(level->getNewBubblesDic());
    EXPECT_EQ(level->getFogString()->str(), "");
}

TEST(LevelCfg, ConvertsBetweenLinesAndFlatTexts) {
    LevelCfg* level = LevelCfg::create(parse(R"({"TotalLine":"2","NewBubbles":{"1":"1,1,2","2":"0,3"},
                                                 "NewFogs":{"1":"0,0,0,0,0,0,0,0,0,0,2,7"}})"));
    level->dealNewBubblesToBubbles();
    EXPECT_EQ(level->getBubbleString()->str(), "1,1,2,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0,0,0,0");
    EXPECT_EQ(level->getFogString()->str(), "0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0");

    // A 22nd value opens a third line. "05" is read as the number 5, and zeros at the end of a
    // line are left out again.
    level->changeBubbleString(level->getBubbleString()->str() + ",05");
    EXPECT_EQ(asJson(level->initNewBubblesDic()), R"({"1":"1,1,2","2":"0,3","3":"5"})");
    EXPECT_EQ(level->getTotalLine(), 3);
    EXPECT_TRUE(level->getNewLockBubblesDic()->empty());

    // A text with a single value gives no lines at all, and the line count follows.
    level->changeBubbleString("1");
    EXPECT_TRUE(level->initNewBubblesDic()->empty());
    EXPECT_EQ(level->getTotalLine(), 0);
}

TEST(LevelCfg, ADamagedLineCountIsCutAtAThousandLines) {
    LevelCfg* level = LevelCfg::create(parse(R"({"TotalLine":"2147483647","NewBubbles":{"1":"4"}})"));
    level->dealNewBubblesToBubbles();
    // 1000 lines are 500 pairs of 11 and 10 cells, so 10500 values. Without the cut, the count in
    // the list would ask for over two billion lines.
    EXPECT_EQ(splitInts(level->getBubbleString()->str()).size(), 500u * (11 + 10));
}

/// A package of the test's own, holding the game's plain lists.
class Config : public testing::Test {
protected:
    Config() {
        // Clears what an earlier test left, such as an archive or saved levels.
        fs::remove_all(folder);
        fs::create_directories(folder + "Config/Levels");
        fs::create_directories(folder + "EncryConfig");
        fs::copy(test::sourceFolder() + "content/tables", folder + "Config");
        // Level 3 is left out on purpose: the builder is to stop at the gap.
        for (const char* level : {"Level_1.plist", "Level_2.plist", "Level_4.plist"}) {
            fs::copy(test::sourceFolder() + "content/levels/" + level, folder + "Config/Levels");
        }
        // Package and writable folder are the same here, so a test finds written files next to the
        // package's own.
        files.setPackageRoot(folder);
        files.setWritablePath(folder);
    }

    FileSystem& files = FileSystem::shared();
    const std::string folder = test::dataFolder() + "package/";
    const LevelEditManager& source = *LevelEditManager::sharedInstance();
    GameConfig config;
};

TEST_F(Config, TheBuiltArchiveHoldsEveryTableAndTheLevelsUpToAGap) {
    ASSERT_TRUE(GameConfig().encryptGameCfg());
    // The builder writes to one place and the game reads from another. With the plain lists
    // removed as well, all that is read below must come from the archive.
    fs::rename(folder + GameConfig::kBuiltArchive, folder + GameConfig::kArchiveInPackage);
    fs::remove_all(folder + "Config");
    config.decryptGameCfg();

    EXPECT_EQ(config.getLevelCfgWithLevel(2)->getHelpStep(), 2);
    // Level 4 has a file, but it comes after the gap at 3 and so is not packed.
    EXPECT_FALSE(config.getLevelCfgWithLevel(4));
    EXPECT_EQ(std::ssize(*config.getLevelPointsDic()), kLevelCount);
    EXPECT_EQ(config.getProductsDic()->size(), 14u);
    EXPECT_EQ(config.getDailyBonusDic()->size(), 7u);
    EXPECT_EQ(config.getRouletteBonusArray().size(), 8u);
    EXPECT_EQ(config.getPropCfgWithID(BoostType::MagicBall)->getUnlockLevel(), 20);

    // A pack shows the coins of its own list, and grants those of its product.
    for (int pack = 0; pack < 6; ++pack) {
        // Packs 0 to 5 belong to the products 8 to 13, the last six of the fourteen.
        EXPECT_EQ(config.getShopPackWithID(pack)->getBonusArray().front()->getCount(),
                  intAtPath(config.getProductsDic()->at<Dictionary>(8 + pack), "rewardnumber"));
    }
}

TEST_F(Config, TheBuilderNamesAMissingListAndReportsNoPathUnlessItWrote) {
    const std::string built = folder + GameConfig::kBuiltArchive;
    for (const std::string list : {"Config/Product.plist", "Config/Boosts.plist", "Config/Levels/Level_1.plist"}) {
        const test::LogCapture log;
        fs::rename(folder + list, folder + "aside");
        EXPECT_FALSE(GameConfig().encryptGameCfg());
        // Exactly one line is logged, and it names the list. The list is moved back afterwards, so
        // each round lacks just one.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(list)));
        EXPECT_FALSE(files.exists(built));
        fs::rename(folder + "aside", folder + list);
    }

    const test::LogCapture log;
    // False makes a step fail, so everything works up to the write itself. The path must then not
    // be logged as if the archive were there.
    files.setFaultInjector([](FileStep step, const std::string&) { return step != FileStep::Write; });
    EXPECT_FALSE(config.encryptGameCfg());
    EXPECT_THAT(log.lines, testing::Not(Contains(built)));
    files.setFaultInjector({});
}

TEST_F(Config, EntriesOfTheWrongKindAreSkippedAndAbsentTablesComeFromTheirLists) {
    // In the shop array "x" is skipped, so the third entry becomes pack 1 but keeps level 3 from
    // its place in the array. Its own "x" is skipped too, which leaves type 4 as the first bonus.
    const Dictionary* root = parse(R"({"ProductsCfg":{}, "LevelDataCfg":{"007":{},"8":[]},
        "BoostsCfg":{"id_1":{"name_en":"Aim","name_zh":"瞄准"},"id_4":"x"},
        "ShopPackArray":[[], "x", ["x", {"type":"4"}]]})");
    KRKeyedArchiver::archiveDictionarytoFile(root, settings::kConfigKey, folder + GameConfig::kArchiveInPackage);
    config.decryptGameCfg();

    // The archive's table of products is empty, so the fourteen come from the plain list in the
    // package.
    EXPECT_EQ(config.getProductsDic()->size(), 14u);
    // The key "007" does not stand for level 7, and level 8 has an array where a dictionary is
    // needed.
    EXPECT_FALSE(config.getLevelCfgWithLevel(7) || config.getLevelCfgWithLevel(8));
    EXPECT_FALSE(config.getPropCfgWithID(BoostType::FullEnergy));
    EXPECT_EQ(config.getShopPackWithID(1)->getPackLevel(), 3);
    EXPECT_EQ(config.getShopPackWithID(1)->getBonusArray().at(0)->getBoostType(), BoostType::Fire);
    EXPECT_FALSE(config.getShopPackWithID(2) || config.getShopPackWithID(-1));

    // A name missing in the current language falls back to English: there is none for traditional
    // Chinese, so "Aim" is given.
    for (const auto& [language, name] :
         {std::pair(KRLanguageType::Chinese, "瞄准"), {KRLanguageType::TraditionalChinese, "Aim"}}) {
        KRLanguageHelper::setCurrentLanguage(language);
        EXPECT_EQ(config.getPropCfgWithID(BoostType::LongAim)->getName(), name);
    }
}

TEST_F(Config, ASavedLevelIsTheFileThatItCameFrom) {
    LevelCfg* level = LevelCfg::create(GameConfig::getLevelCfgDic(2));
    ASSERT_TRUE(source.saveEditLevelCfgFile(level));
    // Compares the bytes, so the order of keys and the layout must be kept too, not just the
    // values.
    EXPECT_EQ(files.read(folder + "EditLevels/Level_2.plist"), files.read("Config/Levels/Level_2.plist"));

    // Every step of the file system fails now, and the caller has to hear of it.
    files.setFaultInjector([](FileStep, const std::string&) { return false; });
    EXPECT_FALSE(source.saveEditLevelCfgFile(level));
    files.setFaultInjector({});
}

TEST_F(Config, ALevelFileReadsAsItsLevelAndAnythingElseAsNothing) {
    const RefPtr<LevelCfg> level = readLevelFile(folder + "Config/Levels/" + levelFileName(2));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->getLevel(), 2);
    EXPECT_EQ(level->getHelpStep(), 2);
    EXPECT_TRUE(level->getNewBubblesDic() && !level->getNewBubblesDic()->empty());

    ASSERT_TRUE(files.write(folder + "list.plist", *plist::serialize(Array())));
    // A list with the wrong root, a path with no file and a folder: all three must give null.
    for (const std::string& path : {folder + "list.plist", folder + "none.plist", folder + "Config"}) {
        EXPECT_FALSE(readLevelFile(path)) << path;
    }
}

TEST_F(Config, AMovedPointIsSavedInPixelsOfItsPageUnlessTheTableHasAGap) {
    KRResolutionHelper::sharedResolutionHelper()->fitResolution(kResPhone);
    const std::string saved = folder + "LevelPoints/LevelPoints.plist";
    // Puts the level on page 3, which begins at height 1600.
    setObjectAtPath(source.getLevelPointsDic(), String::create("3"), "level_30/pageIndex");
    ASSERT_TRUE(source.saveLevelPointFile(30, {100, 1650}));

    const auto* entry = dictionaryAtPath(plist::readDictionary(saved), "level_30");
    // The point is stored relative to its page and 1.6 times as large: 100 * 1.6 = 160 and (1650 -
    // 1600) * 1.6 = 80. Reading the entry gives the first point back.
    EXPECT_EQ(asJson(entry->get("point_800")), R"({"x":"160","y":"80"})");
    EXPECT_EQ(LevelPointCfg::create(entry)->getLevelPosition(), Point(100, 1650));

    // Removed first, so that the check below can tell whether the second save wrote anything.
    fs::remove(saved);
    source.getLevelPointsDic()->erase("level_200");
    EXPECT_FALSE(source.saveLevelPointFile(30, {}));
    EXPECT_FALSE(files.exists(saved));
    // The table is checked for gaps before the point is changed, so a refused save leaves the old
    // value, not 0.
    EXPECT_EQ(intAtPath(source.getLevelPointsDic(), "level_30/point_800/x"), 160);
}

} // namespace
