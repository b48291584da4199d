#pragma once

#include <cstdint>
#include <string>

#include "Board/Rules/BubbleModel.h"
#include "engine/render/Sprite.h"

namespace engine {
class Armature;
}

/// The pictures and armatures that a bubble can carry, at most one of each.
enum class Attachment {
    Lock,
    DoubleLeft,
    DoubleRight,
    OpenClose,
    Monster,
    Ice,
    LimitIce,
    LimitIceBack,
    Fog,
    MovingFog,
    ReadyLight,
    ReadyArmature,
    DirectParticle,
    DirectSparks,
    PropsOverlay,
    FlyMark,
    FlyDragon,
    /// The armature that stands for a special kind.
    KindArmature,
    /// The layers of a special kind that is made of sprites.
    KindBack,
    KindMiddle,
    KindCap,
};

/// One bubble, on the board, in the shooter or in flight: a BubbleModel and the sprite that shows it.
/// It changes only itself. What it does to other bubbles, the score or the screen is up to the board's components.
class Bubble : public engine::Sprite, public BubbleModel {
public:
    /// Tags of the actions that others look for.
    static constexpr int kShockAction = 100;
    static constexpr int kRingMoveAction = 200;
    static constexpr int kFlightAction = 400;
    static constexpr int kBoosterLookAction = 500;

    /// Gift props make a gift that hides the colour. Null when the picture is missing.
    static Bubble* createWithColorAndProps(BubbleColor color, BubbleProps props = BubbleProps::None,
                                           LimitIcePropLevel iceLevel = kFullIceLevel);
    /// A new bubble of the same kind and props, without lock, halves or place.
    Bubble* clone(LimitIcePropLevel iceLevel = kFullIceLevel) const;

    BubbleColor getBubbleColor() const { return bubbleColor; }
    BubbleProps getBubbleProps() const { return bubbleProps; }
    PropsFrom getPropsFrom() const { return propsFrom; }
    BoostType getBoostIDWithProps() const;

    /// Adds the node at the centre, in place of what the slot held. Null only empties the slot.
    template <class T>
    T* attach(Attachment slot, T* node, int zOrder = 0) {
        attachNode(slot, node, zOrder);
        return node;
    }
    engine::Sprite* attachSprite(Attachment slot, const std::string& frameName, int zOrder = 0);
    /// Shows a looping armature in place of its own picture, which stays when the armature is missing.
    engine::Armature* attachKindLoop(const std::string& armature, const std::string& animation, int zOrder);
    template <class T = engine::Node>
    T* getAttachment(Attachment slot) const {
        return getChildByTag<T>(static_cast<int>(slot));
    }
    void detach(Attachment slot) { removeChildByTag(static_cast<int>(slot)); }

    /// Hides a bubble that has gone off, even while it is still on the grid.
    void hideForGood();
    /// Shows or hides it for being on or off the screen.
    void setInView(bool isInView);
    void hideOrShowArmature(bool visible);

    // Kind and props

    engine::SpriteFrame* getSpriteFrameSpriteWithColor() const;
    void changeDisplaySpriteFrame(BubbleColor color, BubbleProps props);
    void changeColor(BubbleColor color);
    /// The kind changes at once, the picture with a fade.
    void changeRandomColor(BubbleColor color);
    void changeColorThenFadeIn();
    /// Stores the props and sets up their look.
    void dealWithProps(BubbleProps props);
    /// Adds what its kind shows besides its picture.
    void createBubbleArmature();

    // Covers

    /// A code that is no lock piece takes the lock off.
    void changeLockSprite(int code);
    void removeLockSprite() { detach(Attachment::Lock); }
    void addDoubleLeftSprite(BubbleColor color);
    void addDoubleRightSprite(BubbleColor color);
    void removeDoubleSprite();
    void addOpenCloseSprite(BubbleOpenCloseStatus status);
    /// Swaps open and closed.
    void refreshOpenCloseSprite();
    void enableMonsterSprite(bool visible);
    void removeOpenCloseSprite();
    /// Only a plain colour freezes.
    void addIceSprite();
    void reflectIce();
    void removeIceSprite();
    /// False when there was none.
    bool removeFogSprite();
    void doFogScale();

    // In the shooter

    void doReadyLightAction();
    void stopReadyLightAction();
    /// Sparks that point along the aim.
    void doDirectParticleAction(float angle);
    void removeDirectParticleAction();

    /// Where it stood on the page when its wobble began.
    engine::Point shockHomePosition;

private:
    bool initWithColorAndProps(BubbleColor color, BubbleProps props, LimitIcePropLevel iceLevel);
    void attachNode(Attachment slot, engine::Node* node, int zOrder);
    void addFogSprite();
    /// The swirl fades out and goes.
    void removeFogActionSprite();

    bool isHiddenForGood_ = false;
};
