/*
 * Loads the sheets, armatures and map pages for the world map and lets them go again. The pages
 * have a holder of their own, so they can be released while the rest stays loaded.
 */
#include "MainMenu/MapArt.h"

#include <algorithm>

#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "MainMenu/Map/MapPages.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kSheets[] = {
    "MainMenuLayer/MainMenuLayer.plist",
    "MainMenuLayer/Font/FontAlharf.plist",
    "MainMenuLayer/Font/FontBoosterCount.plist",
    "MainMenuLayer/Font/FontUpdateTime.plist",
    "AlertLayer/AlertButton.plist",
    "AlertLayer/AlertButtonHard.plist",
    "AlertLayer/HeartBarLayer.plist",
};

constexpr const char* kArmatures[] = {
    "GameAnimation/HelpClick/HelpClick.ExportJson",
    "GameAnimation/LevelOpen/LevelOpen.ExportJson",
    "GameAnimation/HardLevelLight/HardLevelLight.ExportJson",
    "GameAnimation/ShopVideoGift/ShopVideoGift.ExportJson",
};

/// On either side of the unlocked level's page.
constexpr int kPagesAround = 2;

} // namespace

void MapArt::load(bool behindCover) {
    for (const char* sheet : kSheets) art_.addSheet(sheet);
    for (const char* armature : kArmatures) art_.addArmature(armature);
    loadPages();
    if (behindCover) {
        art_.addArmature("GameAnimation/ShopCoin/ShopCoin.ExportJson");
    } else if (!gameUser().getIsHaveConsentGDPR()) {
        // Loaded only without the cover, and only while consent has not been given.
        art_.addSheet("AlertLayer/ConsentLayer.plist");
    }
}

void MapArt::loadPages() {
    // A level that the table lacks has page 0, which would load the bottom pages for a player who
    // is past the last level.
    const int level = std::min(gameUser().getUnlockLevel(), kLevelCount);
    // Keeps five whole pages inside the map: page 10 loads 8 to 12, page 1 loads 1 to 5, and page
    // 23 loads 19 to 23.
    const int middle = std::clamp(mapPages::pageOf(GameConfig::sharedGameConfig()->getLevelPointsDic(), level),
                                  1 + kPagesAround, mapPages::kCount - kPagesAround);
    for (int page = middle - kPagesAround; page <= middle + kPagesAround; ++page) {
        engine::TextureCache::shared().load(pages_.texture(mapPages::file(page)));
    }
}

void MapArt::release() {
    art_.release();
    pages_.release();
}
