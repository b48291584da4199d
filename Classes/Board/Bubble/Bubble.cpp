/*
 * Builds a bubble and keeps its kind, props, picture and attached nodes together. Creation picks a
 * picture, then sets up the props and last the look of the kind, so later steps can cover or hide
 * what earlier ones set. Attached nodes are children tagged with their Attachment value, which is
 * how a slot is found again and emptied before it is refilled. Visibility depends both on being on
 * the screen and on not having gone off, and setInView joins the two.
 */
#include "Board/Bubble/Bubble.h"

#include "Board/Bubble/BubbleFrames.h"
#include "Board/Rules/BoosterProps.h"
#include "Board/Visuals/Effects.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using namespace engine::actions;

Bubble* Bubble::createWithColorAndProps(BubbleColor color, BubbleProps props, LimitIcePropLevel iceLevel) {
    return engine::create<Bubble>(&Bubble::initWithColorAndProps, color, props, iceLevel);
}

bool Bubble::initWithColorAndProps(BubbleColor color, BubbleProps props, LimitIcePropLevel iceLevel) {
    bubbleColor = color;
    if (props == BubbleProps::Gift) {
        giftToColor = color;
        bubbleColor = BubbleColor::Gift;
    }
    // Stored before the props are dealt with, because Ice::createLimitIceArmature is handed
    // nothing but the bubble.
    limitIceLevel = iceLevel;

    // A double-colour bubble shows only its halves; its own picture gives it a size.
    const bool isDouble = is(BubbleColor::DoubleColor);
    std::string frame = BubbleFrames::getBoosterFrame(props);
    // A booster's picture wins over that of the kind: a red bubble with Fire starts from
    // bubble_fire_1, while bubbleColor stays Red.
    if (frame.empty()) frame = BubbleFrames::getSpriteFrameWithColor(isDouble ? BubbleColor::Pink : bubbleColor);
    if (!setSpriteFrameName(frame)) return false;
    if (isDouble) setOpacity(0);

    if (props != BubbleProps::None) dealWithProps(props);
    createBubbleArmature();
    return true;
}

Bubble* Bubble::clone(LimitIcePropLevel iceLevel) const {
    Bubble* copy = createWithColorAndProps(bubbleColor, bubbleProps, iceLevel);
    if (!copy) return nullptr;
    // These two are no arguments of the creation, so they are carried over by hand.
    copy->propsFrom = propsFrom;
    copy->isThornBomb = isThornBomb;
    return copy;
}

BoostType Bubble::getBoostIDWithProps() const {
    return rules::getBoostIDWithProps(bubbleProps);
}

void Bubble::attachNode(Attachment slot, Node* node, int zOrder) {
    // The slot is emptied even when the new node is null, so a picture that could not be made
    // never leaves the old one showing.
    detach(slot);
    if (!node) return;
    node->setPosition(getContentCenter());
    addChild(node, zOrder, toInt(slot));
}

Sprite* Bubble::attachSprite(Attachment slot, const std::string& frameName, int zOrder) {
    return attach(slot, Sprite::createWithSpriteFrameName(frameName), zOrder);
}

Armature* Bubble::attachKindLoop(const std::string& armature, const std::string& animation, int zOrder) {
    Armature* loop = attach(Attachment::KindArmature, createLoop(armature, animation), zOrder);
    // Opacity hides the picture here, so setInView can switch visibility on and off without
    // bringing it back.
    if (loop) setOpacity(0);
    return loop;
}

void Bubble::hideForGood() {
    isHiddenForGood_ = true;
    setVisible(false);
}

void Bubble::setInView(bool isInView) {
    const bool visible = isInView && !isHiddenForGood_ && !isLightBubbleBomb;
    if (visible == isVisible()) return;
    // Reached only on a real change. Until then, an attachment that was hidden on its own stays
    // hidden.
    setVisible(visible);
    hideOrShowArmature(visible);
}

void Bubble::hideOrShowArmature(bool visible) {
    using enum Attachment;
    for (const Attachment slot : {KindArmature, LimitIce, DoubleLeft, DoubleRight, MovingFog}) {
        if (Node* node = getAttachment(slot)) node->setVisible(visible);
    }
}

SpriteFrame* Bubble::getSpriteFrameSpriteWithColor() const {
    return SpriteFrameCache::shared().get(BubbleFrames::getSpriteFrameWithColor(bubbleColor));
}

void Bubble::changeDisplaySpriteFrame(BubbleColor color, BubbleProps props) {
    // Sets the fields without dealWithProps, so attachments and running actions stay as they are.
    bubbleColor = color;
    bubbleProps = props;
    setSpriteFrame(getSpriteFrameSpriteWithColor());
}

void Bubble::changeColor(BubbleColor color) {
    // Worked out before the change, since is(color) would hold afterwards in any case. A ready red
    // bubble without props restarts its glow when it turns blue, but not when it is set to red
    // again.
    const bool restartsGlow = !is(color) && has(BubbleProps::None) && bubbleState == BubbleState::Ready;
    changeDisplaySpriteFrame(color, bubbleProps);
    if (restartsGlow) doReadyLightAction();
}

void Bubble::changeRandomColor(BubbleColor color) {
    bubbleColor = color;
    // Rules see the new kind at once, while the old picture dims to 80 for a quarter of a second.
    // The frame is swapped at the dimmest point, and the callback reads bubbleColor only then, so
    // a change made meanwhile shows the latest kind.
    runAction(sequence(fadeTo(0.25f, 80), call([this] { changeColorThenFadeIn(); }), fadeTo(0.25f, 255)));
}

void Bubble::changeColorThenFadeIn() {
    setSpriteFrameName(BubbleFrames::getSpriteFrameWithBubbleColor(bubbleColor));
}
