/*
 * Loads what a level draws and animates, builds its backdrop and creates armatures by short path.
 * loadResources() and createArmature() both turn a path into a file name through armatureFile(),
 * so the tables below and the callers must use the same short form. releaseResources() lets go of
 * the two shared animation caches before the art held by this object.
 */
#include "LevelPlay/Scene/LevelArt.h"

#include "Board/Visuals/AnimationUtil.h"
#include "Board/Visuals/GameAnimationCache.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Config/LevelEditManager.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "LevelPlay/Hud/BoosterInLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/animation/Armature.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr int kLevelsPerBackground = 10;
constexpr int kBackgrounds = 5;
constexpr int kLastLevelWithHand = 10;

constexpr const char* kSheets[] = {
    "GameLayer/GameLayer",           "GameLayer/ShooterLayer",       "GameLayer/BubbleLayer",
    "GameLayer/BoostsUserLayer",     "AlertLayer/HeartBarLayer",     "AlertLayer/AlertButton",
    "AlertLayer/AlertButtonHard",    "MainMenuLayer/Font/FontScore", "MainMenuLayer/Font/FontCombo",
    "MainMenuLayer/Font/FontAlharf",
};

constexpr const char* kArmatures[] = {
    "Shooter/Shooter",         "BubbleShow/BubbleShow", "ScoreBee/ScoreBee",
    "ClearBubble/ClearBubble", "PropsBomb/Bomb",        "LevelPlayOn/LevelPlayOn",
};

// These go through armature(), the same lookup that createArmature() uses, and the result is
// dropped: the call is made just to have them looked up before play needs them.
constexpr const char* kArmaturesOnDemand[] = {
    "LightBomb/LightBomb",         "FogBomb/fogbomb",         "BombBubble/BombBubble",
    "IceBlast/IceBlast",           "Add3Bubble/Add3Bubble",   "LockPropBomb/LockPropBomb",
    "CloudBomb/CloudBomb",         "Monster/Monster",         "ArrowBubble/ArrowBubble",
    "SaveDragon/SaveDragon",       "QuimbsCoop/QuimbsCoop",   "BubbleNoMatch/BubbleNoMatch",
    "AddLessBubble/AddLessBubble", "CloneAction/CloneAction", "LimitIceBubble/LimitIceBubble",
    "PaintBubble/PaintBubble",     "ColorBubble/ColorBubble", "BlackHole/BlackHole",
    "FontEffect/FontEffect",       "GiftBubble/GiftBubble",   "Double/DoubleBubble",
};

constexpr const char* kTexturesOnDemand[] = {
    "GameLayerTopBg", "ScoreBarrelBehind", "ScoreBarrelFront", "Cool", "Nice", "Great", "Excellent",
};

// "Shooter/Shooter" becomes "GameAnimation/Shooter/Shooter.ExportJson".
std::string armatureFile(const std::string& path) {
    return "GameAnimation/" + path + ".ExportJson";
}

bool isTablet() {
    const KRResolutionType type = KRResolutionHelper::sharedResolutionHelper()->getResolutionType();
    return type == kResSmallTablet || type == kResTablet;
}

} // namespace

int LevelArt::backgroundIndex(int level) {
    // Counting from 0 inside keeps ten whole levels together: level 10 gives 9 / 10 = 0 and
    // background 1, level 11 gives background 2, and level 51 gives 5 % 5 = 0, so background 1
    // again.
    return (level - 1) / kLevelsPerBackground % kBackgrounds + 1;
}

void LevelArt::loadResources(int level) {
    // The loop variable is a std::string because two plain character pointers could not be joined
    // with +.
    for (const std::string sheet : kSheets) addSheet(sheet + ".plist");
    for (const char* path : kArmatures) addArmature(armatureFile(path));
    if (level <= kLastLevelWithHand) addArmature(armatureFile("HelpClick/HelpClick"));
    for (const char* path : kArmaturesOnDemand) armature(armatureFile(path));
    for (const std::string name : kTexturesOnDemand) texture("GameLayer/" + name + ".pvr.ccz");
    GameAnimationCache::sharedInstance()->loadResources();
}

void LevelArt::releaseResources() {
    AnimationUtil::sharedAnimationUtil()->releaseAnimation();
    GameAnimationCache::sharedInstance()->unloadResources();
    release();
}

void LevelArt::addBackdrop(Node* layer, int level) {
    const Size window = winSize();
    // The corner serves twice, as the sprite's anchor and as a fraction of the window: {0.5, 0} is
    // the middle of the bottom edge, {1, 1} the top right corner. A null sprite is passed over, so
    // that piece is left out.
    const auto add = [&](Sprite* sprite, Point corner, int zOrder) {
        if (!sprite) return;
        sprite->setAnchorPoint(corner);
        ui::put(layer, sprite, {corner.x * window.width, corner.y * window.height}, zOrder);
    };

    const std::string background = "GameLayer/GameLayerBg_" + std::to_string(backgroundIndex(level)) + ".pvr.ccz";
    Sprite* landscape = ui::enlargedPicture(texture(background));
    // A tall screen crops its sides rather than leave a gap above it.
    if (const float height = landscape->getBoundingBox().size.height; height > 0 && height < window.height) {
        // Multiplies the scale already set instead of replacing it: at scale 2 and a height of
        // 1000, a window of 1200 gives 2.4. The check for a height above 0 keeps the division
        // valid.
        landscape->setScale(landscape->getScale() * window.height / height);
    }
    add(landscape, {0.5f, 0}, level_z::kBackground);
    if (isTablet()) {
        // One picture serves both walls; the right one, side 1, is mirrored.
        for (const float side : {0.0f, 1.0f}) {
            Sprite* wall = Sprite::create(texture("GameLayer/GameLayerLeftClip.pvr.ccz"));
            if (wall) wall->setFlipX(side > 0);
            add(wall, {side, 1}, level_z::kBoard);
        }
    }
    const bool isHard = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level)->getIsHardMode();
    add(Sprite::create(texture(BoosterInLayer::getBottomPanelFile(isHard))), {0, 0}, level_z::kBars);
}

Armature* LevelArt::createArmature(const std::string& path) {
    return Armature::createFromFile(armature(armatureFile(path)));
}
