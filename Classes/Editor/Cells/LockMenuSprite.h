#pragma once

#include <string>

#include "engine/input/MenuItem.h"
#include "engine/render/Sprite.h"

/// The palette's button for one family of lock pieces: the same picture, turned in each of its directions.
/// Its tag is the family, from 1.
class LockMenuSprite : public engine::MenuItemSprite {
public:
    static constexpr int kFamilies = 7;

    /// Starts at the family's first piece.
    static LockMenuSprite* create(int family) { return engine::make<LockMenuSprite>(family); }
    explicit LockMenuSprite(int family);

    /// The picture of a family, whichever way its pieces turn.
    static std::string getSpriteFrameWithLockTag(int family);

    int getBubbleLockProps() const { return bubbleLockProps_; }
    /// Turns to the family's next piece, and from the last to the first.
    void changeBubbleLock();

private:
    int bubbleLockProps_ = 0;
};
