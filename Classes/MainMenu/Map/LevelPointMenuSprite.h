#pragma once

#include "Foundation/GameCodes.h"
#include "engine/input/MenuItem.h"

namespace engine {
class Sprite;
}

/// One level's button on the world map, with its number and stars. Its colour says whether the level is locked, next,
/// done or hard; hard levels glow.
class LevelPointMenuSprite : public engine::MenuItemSprite {
public:
    /// The z orders of a button's children. Each is drawn from one texture.
    enum Part { kAura = -2, kLight, kImage, kStars, kSparks, kMotes, kNumber, kUnlocking, kHand };

    /// In the look that the player's progress gives it.
    static LevelPointMenuSprite* createWithLevel(int level, Callback callback) {
        return engine::make<LevelPointMenuSprite>(level, std::move(callback));
    }
    LevelPointMenuSprite(int level, Callback callback);

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    GameMode getGameMode() const { return mode_; }

    /// A locked button is grey and disabled.
    void changeSpriteFrame(bool unlocked, GameMode mode);
    void unlock() { changeSpriteFrame(true, unlockMode_); }
    std::string getPointSpriteFrameName(bool unlocked, GameMode mode) const;

    /// The burst in which a locked button opens.
    void doParticle();
    /// Starts the light that pulses behind the button.
    void doLightAction();
    /// Shows the glow and the light, or hides them and lets them rest.
    void showHardModeLight(bool visible);

    void doFingerClickAction();
    void stopFingerClickAction();

private:
    void addStars();
    void addNumber();
    void doHardModeLight();

    int level_;
    GameMode mode_ = GameMode::Bubble;
    GameMode unlockMode_ = GameMode::Bubble;
    bool hard_ = false;
    engine::Vector<engine::Node> glow_;
    engine::RefPtr<engine::Sprite> light_;
    engine::RefPtr<engine::Node> hand_;
};
