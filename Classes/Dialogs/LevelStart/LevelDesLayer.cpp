/*
 * Describes one level on a sliding side panel, with the data of its config. The sheets are loaded
 * before the pictures are placed, and the panel is built before slideIn moves it. initAlert fills
 * it from top to bottom with the mode, the shots or seconds, and the score, and the game mode
 * decides the frames.
 */
#include "Dialogs/LevelStart/LevelDesLayer.h"

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelEditManager.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;

namespace {

/// The captions exist in English and Chinese. Some are written alike in both Chinese scripts.
std::string caption(const std::string& name, bool sameInBothScripts = false) {
    // For "score" in Traditional Chinese this gives "LevelDesLayer/score_tzh.png"; a caption
    // marked as the same in both scripts ends in "_zh.png" instead. Languages other than Chinese
    // fall back to "_en.png".
    const char* traditional = sameInBothScripts ? "zh" : "tzh";
    return "LevelDesLayer/" + name + "_" +
           byLanguage("en", {{KRLanguageType::Chinese, "zh"}, {KRLanguageType::TraditionalChinese, traditional}}) +
           ".png";
}

void addNumber(Node* panel, int number, Point position) {
    auto* label =
        KRLabelSpriteFrame::create(std::to_string(number), "FontAdobe/Adobe_", "MainMenuLayer/Font/FontAdobe.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    ui::put(panel, label, position);
}

} // namespace

LevelDesLayer* LevelDesLayer::createWithDelegateLevel(AlertInfoDelegate* delegate, int level) {
    return engine::create<LevelDesLayer>(&LevelDesLayer::initWithDelegateLevel, delegate, level);
}

bool LevelDesLayer::initWithDelegateLevel(AlertInfoDelegate* delegate, int level) {
    if (!initWithDelegate(delegate)) return false;
    art_.addSheet("AlertLayer/LevelDesLayer.plist");
    art_.addSheet("MainMenuLayer/Font/FontAdobe.plist");
    initAlert(*LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level));
    slideIn(resNumber(30, 55));
    return true;
}

void LevelDesLayer::initAlert(const LevelCfg& level) {
    Node* panel = initPanel();
    const auto centered = [&](float phone, float tablet) {
        return Point{panel->getContentCenter().x, resNumber(phone, tablet)};
    };
    const bool timed = level.getGameMode() == GameMode::Time;
    // Any mode besides Time and Bubble takes the "animal" pictures, so a new mode would show those
    // until it gets a case here.
    const std::string mode = timed ? "time" : level.getGameMode() == GameMode::Bubble ? "bubble" : "animal";

    // Only the time mode's titles share one picture between the Chinese scripts, hence `timed` as
    // the second argument.
    ui::put(panel, caption("leveltitle_" + mode, timed), centered(700, 1219), 1);
    ui::put(panel, "LevelDesLayer/level_" + mode + "_icon.png", centered(524, 909));

    ui::put(panel, caption("goaltitle_" + mode, timed), centered(360, 601));
    ui::put(panel, "LevelDesLayer/item_bg.png", centered(290, 487));
    ui::put(panel, caption(timed ? "seconds" : "bubbles", true), resPoint({290, 290}, {490, 487}));
    // The config keeps one number for both uses: seconds in a timed level, shots otherwise.
    addNumber(panel, level.getBubbleOrTime(), resPoint({419, 290}, {700, 487}));

    ui::put(panel, caption("goalscore"), centered(202, 339));
    ui::put(panel, "LevelDesLayer/item_bg.png", centered(142, 227));
    ui::put(panel, caption("score"), resPoint({259, 142}, {447, 227}));
    addNumber(panel, level.getOneStarScore(), resPoint({389, 142}, {675, 227}));
}
