/*
 * Turns level records into property lists and back. Text and file output both go through
 * describeLevel, so they cannot differ in content, and reading hands the list to LevelCfg::init,
 * whose keys must match the ones written here.
 */
#include "Foundation/Config/LevelFile.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

using namespace engine;

namespace {

void setInt(Dictionary& dictionary, const char* key, int value) {
    // Numbers are stored as text, and flags passed in as bool become "1" or "0".
    dictionary.setString(key, std::to_string(value));
}

// The order of these calls is the order of keys in the file, so moving one changes the bytes of
// saved levels.
RefPtr<Dictionary> describeLevel(const LevelCfg& level) {
    RefPtr<Dictionary> record = makeOwned<Dictionary>();
    Dictionary& list = *record;
    setInt(list, "IsNewLevel", level.getIsNewLevel());
    setInt(list, "LevelID", level.getLevel());
    setInt(list, "type", toInt(level.getGameMode()));
    setInt(list, "BubbleOrTime", level.getBubbleOrTime());
    setInt(list, "helpstep", level.getHelpStep());
    setInt(list, "helptype", level.getHelpType());
    setInt(list, "firstbubble", toInt(level.getFirstBubble()));
    setInt(list, "goalscore_1", level.getOneStarScore());
    setInt(list, "goalscore_2", level.getTwoStarScore());
    setInt(list, "goalscore", level.getThreeStarScore());
    for (const auto& keys : kLayoutLayers) {
        // A layer left out here reads back as null lines, not as an empty dictionary.
        if (Dictionary* lines = level.getLines(keys.layer); lines && !lines->empty()) list.set(keys.perLine, lines);
    }
    setInt(list, "TotalLine", level.getTotalLine());
    setInt(list, "animals", level.getAnimals());
    setInt(list, "IsRate", level.getIsShowRateLevel());
    setInt(list, "IsContainColor", level.getIsContainInitColor());
    setInt(list, "IsHardMode", level.getIsHardMode());
    return record;
}

} // namespace

std::string levelFileName(int number) {
    return format("Level_%d.plist", number);
}

std::string levelFileText(const LevelCfg& level) {
    return plist::serialize(*describeLevel(level)).value_or("");
}

bool writeLevelFile(const LevelCfg& level, const std::string& path) {
    return FileSystem::shared().makeFolder(folderOf(path)) && plist::write(*describeLevel(level), path);
}

RefPtr<LevelCfg> readLevelFile(const std::string& path) {
    // Holds the list alive while record, a plain pointer into it, is in use.
    const RefPtr<Object> root = plist::readOwned(path);
    const auto* record = dynamic_cast<const Dictionary*>(root.get());
    if (!record) return nullptr;
    // Built as an owned object, so the level lives as long as the caller keeps the returned
    // pointer.
    RefPtr<LevelCfg> level = makeOwned<LevelCfg>();
    level->init(record);
    return level;
}
