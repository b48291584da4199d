/*
 * Gives the size and file names of the map's pages, and finds a level's page in a table whose keys
 * look like level_12 and whose entries hold a pageIndex.
 */
#include "MainMenu/Map/MapPages.h"

#include "Foundation/Config/LevelPointCfg.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Util/KRDictionaryUtil.h"

using namespace engine;
using namespace korvane;

namespace mapPages {

Size size() {
    return resSize({768, LevelPointCfg::kPhonePageHeight}, {1536, LevelPointCfg::kTabletPageHeight});
}

std::string file(int page) {
    return "MainMenuLayer/Map" + std::to_string(page) + ".pvr.ccz";
}

Dictionary* entryOf(const Dictionary* table, int level) {
    return KRDictionaryUtil::tryToGetDictionaryValue(table, "level_" + std::to_string(level));
}

int pageOf(const Dictionary* table, int level) {
    // entryOf may return null, so the look-up has to accept a null dictionary.
    return KRDictionaryUtil::tryToGetIntValue(entryOf(table, level), "pageIndex");
}

} // namespace mapPages
