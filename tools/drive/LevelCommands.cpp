// Entering a level directly.

#include <filesystem>

#include "Foundation/App/SceneRouter.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/GameCodes.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "engine/files/PropertyList.h"
#include "engine/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"

namespace {

/// A level that the campaign may hold; whether it does is known once the splash has read the levels.
int levelNumber(Arguments& arguments) {
    // Checks only the range, so a wrong number fails while arguments are read, before the game is
    // touched. Whether the level was really loaded is left to findLevel.
    const int number = arguments.integer();
    if (number < 1 || number > kLevelCount) throw ScriptError("there is no level " + std::to_string(number));
    return number;
}

LevelCfg* findLevel(Driver& driver, int number) {
    // The splash reads the levels.
    driver.waitUntil([] { return GameConfig::sharedGameConfig()->getLevelCfgWithLevel(1); }, 10);
    // The result of the wait is not looked at: if the ten seconds run out, this lookup finds
    // nothing and the line fails with the message below.
    LevelCfg* cfg = GameConfig::sharedGameConfig()->getLevelCfgWithLevel(number);
    if (!cfg) throw ScriptError("there is no level " + std::to_string(number));
    return cfg;
}

LineAction replaceLevel(Arguments& arguments) {
    const int number = levelNumber(arguments);
    const std::string file = arguments.word();
    // The file is read while the command is built, so an unreadable one fails before the action
    // runs. The captured RefPtr keeps the record alive until then.
    const engine::RefPtr<engine::Dictionary> record =
        engine::plist::readDictionary(std::filesystem::absolute(file).string());
    if (!record) throw ScriptError("cannot read " + file);
    return [=](Driver& driver) {
        LevelCfg* cfg = findLevel(driver, number);
        cfg->init(record);
        // Set after init, so that the level keeps the number it is played under, whatever the
        // record brought.
        cfg->setLevel(number);
    };
}

/// The ids of boosters that a level's start offers, one digit each.
std::string startBoosters(Arguments& arguments) {
    // The list is optional; without it the loop checks nothing and the level starts without
    // boosters.
    std::string ids = arguments.remaining() > 0 ? arguments.word() : "";
    for (const char id : ids) {
        // Compares characters, so each digit stands for one id: "124" passes as 1, 2 and 4, while
        // "160" fails at the 6.
        if (id < '0' + toInt(BoostType::LongAim) || id > '0' + toInt(BoostType::ThreeMoreShots)) {
            throw ScriptError("\"" + ids + "\" is not a list of start boosters, each of 1 to 5");
        }
    }
    return ids;
}

void enterLevel(Driver& driver, int number, const std::string& boosters) {
    const LevelCfg* cfg = findLevel(driver, number);
    const auto isSettled = [] { return !engine::Director::shared().isChangingScene(); };
    // Level 1 can be readable while a scene is still changing, so this gives the change up to two
    // seconds to finish before another is asked for.
    driver.waitUntil(isSettled, 2);
    gameUser().setIsHaveConsentGDPR(true);
    auto* boosts = engine::Dictionary::create();
    // Key and value are both the id as text: "124" gives the entries 1, 2 and 4.
    for (const char id : boosters) boosts->setString({id}, {id});
    SceneRouter::current().enterLevel(number, boosts, cfg->getGameMode(), 0);
    // Waits for the change to the level, so that the next line of the script does not act during
    // the fade.
    driver.waitUntil(isSettled, 2);
}

LineAction level(Arguments& arguments) {
    const int number = levelNumber(arguments);
    const std::string boosters = startBoosters(arguments);
    return [=](Driver& driver) { enterLevel(driver, number, boosters); };
}

const CommandTable commands = {
    {"level", "N [BOOSTERS]", "enter a level for free and with consent given; start boosters by id, such as 124",
     level},
    {"replace-level", "N FILE.plist", "for this run, play a level file in the place of a level", replaceLevel},
};

} // namespace
