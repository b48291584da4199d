/*
 * Holds the game's tables and moves them between plain property lists and one archive. Loading the
 * archive and building it both end in readTables, which fills every field from a single root
 * dictionary, so a freshly built configuration is used at once. The tables for level points,
 * products, daily bonuses and level data can also be filled on first use from their lists, while
 * boosters, level records, prizes and shop packs come through readTables alone.
 */
#include "Foundation/Config/GameConfig.h"

#include "BuildSettings.h"
#include "Foundation/Config/LevelFile.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

using namespace engine;
using korvane::KRKeyedArchiver;

namespace {

/// A table's key in the archive, and the list that it is made from.
struct Table {
    const char* key;
    const char* list;
};

constexpr Table kLevelPoints{"LevelPointsCfg", "Config/LevelPoints.plist"};
constexpr Table kProducts{"ProductsCfg", "Config/Product.plist"};
constexpr Table kDailyBonus{"DailyBonusCfg", "Config/DailyBonus.plist"};
constexpr Table kBoosts{"BoostsCfg", "Config/Boosts.plist"};
constexpr Table kPrizes{"RouletteBonusCfg", "Config/RouletteBonus.plist"};
constexpr Table kShopPacks{"ShopPackArray", "Config/ShopPackBonus.plist"};
// This key has no Table because its contents come from one file per level, not from a single list.
constexpr const char* kLevelDataKey = "LevelDataCfg";

std::string levelList(int level) {
    return "Config/Levels/" + levelFileName(level);
}

// Fills the field on first use and keeps the result. A list that is missing or of another type
// leaves an empty T in the field, so the file is not tried again until readTables resets the field
// to null.
template <class T>
T* heldOrRead(RefPtr<T>& held, const Table& table) {
    if (!held) held = dynamic_cast<T*>(plist::readOwned(table.list).get());
    if (!held) held = T::create();
    return held;
}

/// Logs the list's name when it is missing, damaged, empty or not a T.
template <class T>
bool addList(Dictionary& target, const std::string& key, const std::string& list, T* contents) {
    if (!contents || contents->empty()) {
        log("The configuration cannot be built without %s", list.c_str());
        return false;
    }
    target.set(key, contents);
    return true;
}

// Level 1 must be readable. Later levels are taken while their files exist: with files 1, 2, 3 and
// 5 the result holds 1 to 3. A file that exists but cannot be read fails the whole build instead
// of ending the run of levels.
Dictionary* readLevelsUpToFirstGap() {
    auto* levels = Dictionary::create();
    int level = 1;
    do {
        if (!addList(*levels, std::to_string(level), levelList(level), GameConfig::getLevelCfgDic(level)))
            return nullptr;
    } while (++level <= kLevelCount && FileSystem::shared().exists(levelList(level)));
    return levels;
}

// Ids count from 1, under keys such as "id_1". An id without an entry is skipped, and a null table
// gives an empty map.
Map<BoostType, PropCfg> readProps(const Dictionary* table) {
    Map<BoostType, PropCfg> props;
    for (int id = 1; table && id <= kBoostCount; ++id) {
        const auto* entry = table->get<Dictionary>(format("id_%d", id));
        if (entry) props.set(static_cast<BoostType>(id), PropCfg::create(entry));
    }
    return props;
}

// Records are filed under the table's own keys, not under the number inside each record. Those
// keys must be plain decimal numbers such as "12", since getLevelCfgWithLevel looks them up that
// way.
Map<std::string, LevelCfg> readLevels(const Dictionary* table) {
    Map<std::string, LevelCfg> levels;
    if (!table) return levels;
    for (const auto& [key, value] : *table) {
        if (const auto* entry = dynamic_cast<Dictionary*>(value.get())) levels.set(key, LevelCfg::create(entry));
    }
    return levels;
}

Vector<RouletteBonusCfg> readPrizes(const Array* table) {
    Vector<RouletteBonusCfg> prizes;
    for (std::size_t i = 0; table && i < table->size(); ++i) {
        if (const auto* entry = table->at<Dictionary>(i)) prizes.push_back(RouletteBonusCfg::create(entry));
    }
    return prizes;
}

Vector<ShopPack> readShopPacks(const Array* table) {
    Vector<ShopPack> packs;
    for (std::size_t i = 0; table && i < table->size(); ++i) {
        if (const auto* entries = table->at<Array>(i)) {
            // The pack level is the place in the table plus one, so the list at index 0 becomes
            // level 1.
            packs.emplace_back(ShopPack::create(entries))->setPackLevel(static_cast<int>(i) + 1);
        }
    }
    return packs;
}

} // namespace

GameConfig* GameConfig::sharedGameConfig() {
    // Made on the first call and never deleted, so it stays usable while other statics are
    // destroyed at exit.
    static auto* config = new GameConfig;
    return config;
}

void GameConfig::decryptGameCfg() {
    const std::string path = FileSystem::shared().fullPath(kArchiveInPackage);
    if (const Dictionary* root = KRKeyedArchiver::unarchiveFromFile(settings::kConfigKey, path)) readTables(*root);
}

bool GameConfig::encryptGameCfg() {
    Dictionary root;
    const auto add = [&root](const Table& table, auto* contents) {
        return addList(root, table.key, table.list, contents);
    };
    // The chain stops at the first list that fails, so one failure is logged. The first three go
    // through the getters, which hand back a table already held; the other three are read from
    // their lists anew.
    const bool hasTables = add(kLevelPoints, getLevelPointsDic()) && add(kProducts, getProductsDic()) &&
                           add(kDailyBonus, getDailyBonusDic()) && add(kBoosts, plist::readDictionary(kBoosts.list)) &&
                           add(kPrizes, plist::readArray(kPrizes.list)) &&
                           add(kShopPacks, plist::readArray(kShopPacks.list));
    Dictionary* levels = hasTables ? readLevelsUpToFirstGap() : nullptr;
    if (!levels) return false;
    root.set(kLevelDataKey, levels);
    // This runs before the file is written, so the new tables are in use even if writing then
    // fails.
    readTables(root);

    const std::string path = FileSystem::shared().getWritablePath() + kBuiltArchive;
    if (!KRKeyedArchiver::archiveDictionarytoFile(&root, settings::kConfigKey, path)) return false;
    log("%s", path.c_str());
    return true;
}

Dictionary* GameConfig::getLevelPointsDic() {
    return heldOrRead(levelPoints_, kLevelPoints);
}

Array* GameConfig::getProductsDic() {
    return heldOrRead(products_, kProducts);
}

Array* GameConfig::getDailyBonusDic() {
    return heldOrRead(dailyBonus_, kDailyBonus);
}

Dictionary* GameConfig::getLevelDataDic() {
    if (!levelData_) {
        levelData_ = Dictionary::create();
        // Without level data from an archive, the first call reads the list of each level up to
        // kLevelCount, which makes it much slower than later calls.
        for (int level = 1; level <= kLevelCount; ++level)
            levelData_->set(std::to_string(level), getLevelCfgDic(level));
    }
    return levelData_;
}

Dictionary* GameConfig::getLevelCfgDic(int level) {
    return plist::readDictionary(levelList(level));
}

ShopPack* GameConfig::getShopPackWithID(int index) const {
    return index >= 0 && index < std::ssize(shopPacks_) ? shopPacks_[index].get() : nullptr;
}

// Replaces every field, including those whose key is absent, so objects handed out earlier are no
// longer the current ones.
void GameConfig::readTables(const Dictionary& root) {
    levelPoints_ = root.get<Dictionary>(kLevelPoints.key);
    products_ = root.get<Array>(kProducts.key);
    dailyBonus_ = root.get<Array>(kDailyBonus.key);
    levelData_ = root.get<Dictionary>(kLevelDataKey);
    props_ = readProps(root.get<Dictionary>(kBoosts.key));
    // Uses the field set just above, so levelData_ must be assigned first.
    levels_ = readLevels(levelData_);
    prizes_ = readPrizes(root.get<Array>(kPrizes.key));
    shopPacks_ = readShopPacks(root.get<Array>(kShopPacks.key));
}
