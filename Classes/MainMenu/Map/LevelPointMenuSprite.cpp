/*
 * Puts a level's button together from a picture, stars, a number and, for hard levels, particles
 * and an armature, and runs its animations. The constructor reads mode and difficulty from the
 * level's config before it picks the picture, because the frame's name depends on both. The glow
 * is kept in a list so that it can be hidden and paused as one, while the pulsing light and the
 * pointing hand are made on first demand.
 */
#include "MainMenu/Map/LevelPointMenuSprite.h"

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

LevelPointMenuSprite::LevelPointMenuSprite(int level, Callback callback)
    : MenuItemSprite(nullptr, nullptr, nullptr, std::move(callback)), level_(level) {
    const LevelCfg* cfg = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level);
    mode_ = cfg->getGameMode();
    hard_ = cfg->getIsHardMode();

    changeSpriteFrame(level <= gameUser().getUnlockLevel(), mode_);
    addStars();
    addNumber();
    if (hard_) doHardModeLight();
}

std::string LevelPointMenuSprite::getPointSpriteFrameName(bool unlocked, GameMode mode) const {
    std::string color = "gray";
    // Locked comes first, then hard, then next: with level 12 unlocked, an ordinary level 12 is
    // orange and level 11 blue, but a hard level 12 is purple and a hard level 13 still gray.
    if (unlocked) color = hard_ ? "purple" : level_ == gameUser().getUnlockLevel() ? "orange" : "blue";
    return "MainMenuLayer/points_" + color + (mode == GameMode::Dragon ? "_dragon.png" : "_bubble.png");
}

void LevelPointMenuSprite::changeSpriteFrame(bool unlocked, GameMode mode) {
    const std::string frame = getPointSpriteFrameName(unlocked, mode);
    setNormalImage(ui::picture(frame));
    setSelectedImage(ui::picture(frame));
    // Both states show the same frame, so this tint is what tells a pressed button apart.
    getSelectedImage()->setColor(kGray);
    setEnabled(unlocked);
}

void LevelPointMenuSprite::addStars() {
    // The default of -1 marks a level without an entry, which gets no stars. A stored 0 is
    // different: it shows points_star_0.png.
    const int stars = intAtPath(gameUser().getLevelStarDic(), std::to_string(level_), -1);
    if (stars < 0) return;
    const Size size = getContentSize();
    ui::put(this, "MainMenuLayer/points_star_" + std::to_string(stars) + ".png",
            {size.width / 2, size.height + resNumber(8, 15)}, kStars);
}

void LevelPointMenuSprite::addNumber() {
    auto* label = KRLabelSpriteFrame::create(std::to_string(level_), "FontAlharf/Alharf_level_",
                                             "MainMenuLayer/Font/FontAlharf.pvr.ccz");
    label->setCharacterOffset({-3, 0});
    ui::put(this, label, getContentCenter() - Point{0, resNumber(26, 40)}, kNumber);
}

void LevelPointMenuSprite::doHardModeLight() {
    const int unlockLevel = gameUser().getUnlockLevel();
    // On levels below the unlocked one the particles start 10 or 20 points higher, depending on
    // the resolution, than on the unlocked level and those after it.
    const Point source = level_ < unlockLevel ? resPoint({45, 60}, {70, 100}) : resPoint({45, 50}, {70, 80});
    const bool isTablet = KRResolutionHelper::sharedResolutionHelper()->getFitResolutionType() == kResSmallTablet;
    for (const auto& [file, part] : {std::pair{"GameAnimation/HardLevelLight/HardLevelLight_lizi1.plist", kSparks},
                                     std::pair{"GameAnimation/HardLevelLight/HardLevelLight_lizi2.plist", kMotes}}) {
        ParticleSystem* particles = ParticleSystem::create(file);
        if (!particles) continue;
        particles->setPositionType(ParticlePositionType::Grouped);
        particles->setScale(isTablet ? 1.6f : 1);
        glow_.emplace_back(ui::put(this, particles, source, part));
    }

    Armature* aura = Armature::create("HardLevelLight");
    // The effects fail one by one: without the armature, the particles added above still stay on
    // the button.
    if (!aura) return;
    aura->playLoop("HardLevelLight");
    const float drop = level_ > unlockLevel ? resNumber(5, 8) : resNumber(8, 15);
    glow_.emplace_back(ui::put(this, aura, getContentCenter() - Point{0, drop}, kAura));
}

void LevelPointMenuSprite::doParticle() {
    if (Armature* burst = Armature::create("LevelOpen")) {
        const Size size = getContentSize();
        ui::put(this, burst, Point{size.width / 2, size.height} + resPoint({-5, 20}, {-10, 20}), kUnlocking);
        burst->playOnce("LevelOpen");
        // The burst takes itself away after 2 seconds. Nothing else holds or removes it, so this
        // time has to cover the whole animation.
        burst->runAction(sequence(delay(2), removeSelf()));
    }
    // Runs 0.1 seconds into the burst. The new picture starts at opacity 100 and the fade takes it
    // to 255, so the button brightens instead of popping in. The button runs the action itself, so
    // it is alive when this is called. The change of frame also enables the button.
    const auto open = [this] {
        playEffect(Sfx::NewPoint);
        changeSpriteFrame(true, mode_);
        setOpacity(100);
    };
    runAction(sequence(after(0.1f, open), fadeTo(0.3f, 255)));
}

void LevelPointMenuSprite::doLightAction() {
    if (!light_) light_ = ui::putCentered(this, "MainMenuLayer/point_light.png", 0, kLight);
    const auto restart = [](Node* light) {
        light->setScale(0.5f);
        light->setOpacity(255);
    };
    // A second call would otherwise leave two pulses working against each other on the same light.
    light_->stopAllActions();
    // The light may have been stopped in the middle of a pulse, so the first round needs the same
    // start as the later ones. A round takes one second: half to grow from 0.5 to 1, half to fade
    // out, and then restart sets it back.
    restart(light_);
    light_->runAction(repeatForever(sequence(scaleTo(0.5f, 1), fadeTo(0.5f, 0), callWithNode(restart))));
}

void LevelPointMenuSprite::showHardModeLight(bool visible) {
    for (Node* node : glow_) {
        node->setVisible(visible);
        // An invisible node would still be animated, so hiding goes together with pausing.
        visible ? node->resume() : node->pause();
    }
    // The map calls this for each button whenever it sorts out what is visible. Without the
    // comparison, a light that stays on screen would start its pulse afresh each time.
    if (!light_ || light_->isVisible() == visible) return;
    light_->setVisible(visible);
    visible ? doLightAction() : light_->stopAllActions();
}

void LevelPointMenuSprite::doFingerClickAction() {
    // The member doubles as the sign that a hand is showing, so repeated calls do not stack up
    // hands.
    if (hand_) return;
    Armature* hand = Armature::create("HelpClick");
    if (!hand) return;
    hand->playLoop("HelpClick");
    hand_ = ui::put(this, hand, getContentCenter() + resPoint({137, -105}, {250, -190}), kHand);
}

void LevelPointMenuSprite::stopFingerClickAction() {
    // The member is cleared along with the removal, so that the next doFingerClickAction makes a
    // new hand.
    if (hand_) std::exchange(hand_, nullptr)->removeFromParent();
}
