#pragma once

#include <map>
#include <string>

#include "Board/Rules/BubbleModel.h"
#include "engine/core/Containers.h"
#include "engine/input/MenuItem.h"
#include "engine/text/SystemLabel.h"

/// One cell of the editor's grid: a kind of bubble and the decorations on it. Its tag is its index in the grid.
/// A hidden cell stands for no bubble, but can still be tapped.
class BubbleMenuSprite : public engine::MenuItemSprite {
public:
    /// Hidden when the kind is none.
    static BubbleMenuSprite* create(BubbleColor kind, Callback onTap) {
        return engine::make<BubbleMenuSprite>(kind, std::move(onTap));
    }
    BubbleMenuSprite(BubbleColor kind, Callback onTap);

    BubbleColor getBubbleColor() const { return bubbleColor_; }
    /// The code alone; changeSpriteWithColor changes the pictures with it.
    void setBubbleColor(BubbleColor kind) { bubbleColor_ = kind; }
    /// Keeps the decorations, but for the halves of a cell that is no longer double and the pieces of the old kind.
    void changeSpriteWithColor(BubbleColor kind);
    /// The short name that is written on what covers the kind.
    std::string getColorString() const;

    bool isShown() const { return getOpacity() != 0; }
    void doOpacity(std::uint8_t opacity) { setOpacity(opacity); }
    void noneSprite() { doOpacity(0); }

    /// Covers are fog, ice, layered ice, the gift and the flying dragon; other props are ignored.
    bool hasCover(BubbleProps cover) const { return covers_.contains(cover); }
    void addCover(BubbleProps cover);
    /// Whether it was there.
    bool removeCover(BubbleProps cover);
    /// The one code that a level can store for all of them.
    BubbleProps getProps() const;
    /// Null when the cell does not have that cover.
    engine::Sprite* getCoverSprite(BubbleProps cover) const;

    void addFogSprite() { addCover(BubbleProps::Fog); }
    void removeFogSprite() { removeCover(BubbleProps::Fog); }
    engine::Sprite* getFogSprite() const { return getCoverSprite(BubbleProps::Fog); }
    void addIceSprite() { addCover(BubbleProps::Ice); }
    void removeIceSprite() { removeCover(BubbleProps::Ice); }
    engine::Sprite* getIceSprite() const { return getCoverSprite(BubbleProps::Ice); }
    void addLimitIceSprite() { addCover(BubbleProps::LayeredIce); }
    void removeLimitIceSprite() { removeCover(BubbleProps::LayeredIce); }
    engine::Sprite* getLimitIceSprite() const { return getCoverSprite(BubbleProps::LayeredIce); }
    void addGiftSprite() { addCover(BubbleProps::Gift); }
    void removeGiftSprite() { removeCover(BubbleProps::Gift); }
    engine::Sprite* getGiftSprite() const { return getCoverSprite(BubbleProps::Gift); }
    void addFlySprite() { addCover(BubbleProps::Fly); }
    void removeFlySprite() { removeCover(BubbleProps::Fly); }
    engine::Sprite* getFlySprite() const { return getCoverSprite(BubbleProps::Fly); }

    int getBubbleLockProps() const { return bubbleLockProps_; }
    /// 0 takes the piece off.
    void changeLockSprite(int code);
    void removeLockSprite() { changeLockSprite(0); }

    BubbleOpenCloseStatus getStatus() const { return status_; }
    /// The status that it has already takes the mark off; none does nothing.
    void addOpenCloseSprite(BubbleOpenCloseStatus status);
    void removeOpenCloseSprite();
    /// The name of the kind that a closed mark hides; null otherwise.
    engine::Sprite* getOpenCloseColoLabel() const { return openCloseColoLabel_; }

    BubbleColor getDoubleLeftColor() const { return left_.color; }
    BubbleColor getDoubleRightColor() const { return right_.color; }
    /// Only the six plain colours have halves; others are ignored.
    void addDoubleLeftSprite(BubbleColor color);
    void addDoubleRightSprite(BubbleColor color);
    void removeDoubleLeftSprite() { removeHalf(left_); }
    void removeDoubleRightSprite() { removeHalf(right_); }

    /// The turn of a rocket, on both pictures.
    void addRocketSprite(engine::Sprite* normal, engine::Sprite* pressed, BubbleColor kind);
    void removeRocketSprite();
    /// The limit that a limited fog shows.
    void removeLimitNumberSprite() { attach(limitNumberSprite_, nullptr, kMarkZ); }

private:
    enum ZOrder { kHalfZ = 1, kCoverZ, kMarkZ, kLockZ, kFlyZ, kLabelZ };

    struct Half {
        BubbleColor color = BubbleColor::None;
        engine::RefPtr<engine::Sprite> sprite;
    };

    /// Puts a sprite in the middle of the cell, in place of the one in the slot. Null empties the slot.
    void attach(engine::RefPtr<engine::Sprite>& slot, engine::Sprite* sprite, ZOrder zOrder);
    void removeHalf(Half& half);
    void refreshColorLabel();

    BubbleColor bubbleColor_ = BubbleColor::None;
    std::map<BubbleProps, engine::RefPtr<engine::Sprite>> covers_;
    int bubbleLockProps_ = 0;
    engine::RefPtr<engine::Sprite> bubbleLockSprite_;
    BubbleOpenCloseStatus status_ = BubbleOpenCloseStatus::None;
    engine::RefPtr<engine::Sprite> openCloseSprite_;
    engine::RefPtr<engine::Sprite> openCloseColoLabel_;
    /// Under a closed mark its label names the kind already.
    engine::RefPtr<engine::Sprite> fogColorLabel_;
    engine::RefPtr<engine::Sprite> limitNumberSprite_;
    engine::Vector<engine::Sprite> rocketSprites_;
    Half left_;
    Half right_;
};
