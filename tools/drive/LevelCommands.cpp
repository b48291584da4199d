// Entering a level directly.

#include "Foundation/App/SceneRouter.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/GameUser.h"
#include "engine/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"

namespace {

void level(Driver& driver, Arguments& arguments) {
    const int number = arguments.integer();
    // The splash reads the levels.
    driver.waitUntil([] { return GameConfig::sharedGameConfig()->getLevelCfgWithLevel(1); }, 10);
    const LevelCfg* cfg = GameConfig::sharedGameConfig()->getLevelCfgWithLevel(number);
    if (!cfg) throw ScriptError("there is no level " + std::to_string(number));

    const auto isSettled = [] { return !engine::Director::shared().isChangingScene(); };
    driver.waitUntil(isSettled, 2);
    gameUser().setIsHaveConsentGDPR(true);
    auto* boosts = engine::Dictionary::create();
    if (arguments.remaining() > 0) {
        for (const char id : arguments.word()) boosts->setString({id}, {id});
    }
    SceneRouter::current().enterLevel(number, boosts, cfg->getGameMode(), 0);
    driver.waitUntil(isSettled, 2);
}

const CommandTable commands = {
    {"level", "N [BOOSTERS]", "enter a level for free and with consent given; start boosters by id, such as 124",
     level},
};

} // namespace
