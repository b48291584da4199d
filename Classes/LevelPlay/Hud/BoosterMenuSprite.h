#pragma once

#include "Foundation/GameCodes.h"
#include "engine/input/MenuItem.h"

namespace engine {
class Sprite;
}

/// A button of the booster bar. Its badge tells how many the player holds, offers more when there are none, and says
/// "unlimited" on the level that teaches the booster. A locked button shows a padlock instead.
class BoosterMenuSprite : public engine::MenuItemSprite {
public:
    static BoosterMenuSprite* createWithBoostID(BoostType boost, int level, bool isLocked, Callback onPress);
    /// The booster on its pedestal, as the button shows it.
    static engine::Node* createPicture(BoostType boost);
    /// Only the pictures; the badge comes with initWithBoostID.
    BoosterMenuSprite(BoostType boost, Callback onPress);
    void initWithBoostID(BoostType boost, int level, bool isLocked);

    bool getIsLock() const { return isLock_; }
    void setIsLock(bool isLocked) { isLock_ = isLocked; }

    /// These change only what the badge says.
    void use() { showCount(count_ - 1); }
    void buy(int pieces) { showCount(count_ + pieces); }
    void showEnable(bool enable);

private:
    void showCount(int count);

    bool isLock_ = true;
    int count_ = 0;
    engine::RefPtr<engine::Sprite> badge_;
};
