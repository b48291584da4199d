/*
 * Serves level records to edit and writes edited levels and map points under the writable folder.
 * Reading goes through the shared GameConfig, so an edit to a configured level is made on the very
 * record that the game uses. Saving a level first brings its two layout forms together, and saving
 * a point first checks the whole table.
 */
#include "Foundation/Config/LevelEditManager.h"

#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelFile.h"
#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

using namespace engine;
using namespace korvane;

namespace {

// Keys that are removed from each entry whenever the table of points is saved.
constexpr const char* kObsoletePointKeys[] = {"Boosts", "BoostsInGame", "point_960", "gameimage", "point_1136"};

// Joins the two as they are, so the writable path must end with a separator.
std::string inWritableFolder(const std::string& name) {
    return FileSystem::shared().getWritablePath() + name;
}

bool writeList(const Dictionary& list, const std::string& path) {
    return FileSystem::shared().makeFolder(folderOf(path)) && plist::write(list, path);
}

void setInt(Dictionary& dictionary, const char* key, int value) {
    dictionary.setString(key, std::to_string(value));
}

std::string pointKey(int level) {
    return format("level_%d", level);
}

/// From design points on the whole map to pixels within a page.
Point placeOnPage(Point point, int page) {
    // Pages are stacked along y, with page 1 starting at 0. With a page height of 800, y 1700 on
    // page 3 becomes 1700 - 1600 = 100, and a scale of 1.5 makes it 150.
    const int pageHeight = resInt({{kResTallSmallPhone, 800},
                                   {kResPhone, LevelPointCfg::kPhonePageHeight},
                                   {kResTablet, LevelPointCfg::kTabletPageHeight}});
    const float scale = KRResolutionHelper::sharedResolutionHelper()->getFitContentScale();
    return (point - Point{0, pageHeight * (page - 1.0)}) * scale;
}

} // namespace

LevelEditManager* LevelEditManager::sharedInstance() {
    static auto* manager = new LevelEditManager;
    return manager;
}

LevelCfg* LevelEditManager::getLevelCfgWithLevel(int level) const {
    if (LevelCfg* configured = GameConfig::sharedGameConfig()->getLevelCfgWithLevel(level)) return configured;
    // The new record is not added to the configuration, so each call for a missing level gives a
    // separate object, and edits are lost unless the caller keeps it.
    LevelCfg* empty = LevelCfg::create(nullptr);
    empty->setLevel(level);
    return empty;
}

Dictionary* LevelEditManager::getLevelPointsDic() const {
    return GameConfig::sharedGameConfig()->getLevelPointsDic();
}

const char* LevelEditManager::getLevelPlistPath() {
    const KRResolutionType fit = KRResolutionHelper::sharedResolutionHelper()->getFitResolutionType();
    // Only these three fits can be edited; for the others the null result makes saveLevelPointFile
    // refuse.
    const bool isEditable = fit == kResSmallPhone || fit == kResTallSmallPhone || fit == kResSmallTablet;
    return isEditable ? LevelPointCfg::getLevelPlistPath() : nullptr;
}

bool LevelEditManager::saveEditLevelCfgFile(LevelCfg* level) const {
    // A record that was never flattened would otherwise lose its whole layout.
    if (!level->getBubbleString()) level->dealNewBubblesToBubbles();
    // Alters the record passed in: its lines and line count now follow the flat texts, so changes
    // made only to the lines are discarded when a flat bubble text exists.
    level->initNewBubblesDic();
    return writeLevelFile(*level, getEditLevelCfgFile(level->getLevel()));
}

std::string LevelEditManager::getEditLevelCfgFile(int level) {
    return inWritableFolder("EditLevels/" + levelFileName(level));
}

std::string LevelEditManager::getArmatureFilePath() {
    return inWritableFolder("GameAnimation/.ExportJson");
}

bool LevelEditManager::saveLevelPointFile(int level, Point point) const {
    Dictionary table;
    // Collects all entries before anything is altered, so that a gap cannot leave the table half
    // changed.
    for (int each = 1; each <= kLevelCount; ++each) {
        auto* entry = getLevelPointsDic()->get<Dictionary>(pointKey(each));
        if (!entry) {
            log("The level points are not saved: level %d has no entry", each);
            return false;
        }
        table.set(pointKey(each), entry);
    }

    // A level outside 1 to kLevelCount is not in the table and ends in the failure below.
    const auto* moved = table.get<Dictionary>(pointKey(level));
    const char* screenKey = getLevelPlistPath();
    auto* place = moved && screenKey ? moved->get<Dictionary>(screenKey) : nullptr;
    if (!place) {
        log("The level points are not saved: level %d has no point for this screen", level);
        return false;
    }

    const Point pixels = placeOnPage(point, intAtPath(moved, "pageIndex"));
    setInt(*place, "x", saturatedInt(pixels.x));
    setInt(*place, "y", saturatedInt(pixels.y));
    for (const std::string& key : table.keys()) {
        // The loop above put a dictionary under each key, so this lookup needs no null check.
        for (const char* obsolete : kObsoletePointKeys) table.get<Dictionary>(key)->erase(obsolete);
    }
    return writeList(table, inWritableFolder("LevelPoints/LevelPoints.plist"));
}
