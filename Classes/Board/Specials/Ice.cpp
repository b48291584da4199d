/*
 * Handles plain and layered ice. updateLimitIceStatus counts limitIceLevel down; at zero the
 * layers burst, and 0.1 seconds later reflectIceBubble puts plain ice on the bubble and passes it
 * on to the neighbours. doIceRemoveAction takes plain ice off again, with a clip of splinters.
 */
#include "Board/Specials/Ice.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;
using BubbleFrames::named;
using korvane::resNumber;
using korvane::resPoint;

namespace {

constexpr int kLayersZ = 3;
constexpr int kNumberTag = 1;

std::string numberFrame(int level) {
    return named("bubble_limitice_" + std::to_string(level));
}

/// The number shows one layer fewer.
void changeLimitNumber(Sprite& number, int level) {
    number.setSpriteFrameName(numberFrame(level));
}

void removeLimitIce(Bubble& bubble) {
    bubble.detach(Attachment::LimitIce);
    bubble.detach(Attachment::LimitIceBack);
}

} // namespace

void Ice::createLimitIceArmature(Bubble& bubble) {
    if (Node* layers = bubble.attach(Attachment::LimitIce, createLoop("LimitIceBubble", "IceWait"), kLayersZ)) {
        layers->setPosition(bubble.getContentCenter() + resPoint({0, -3}, {2, -5}));
        layers->setScale(resNumber(1.76f, 2));
    }
    Sprite* back = bubble.attachSprite(Attachment::LimitIceBack, named("bubble_limitice_back"), kLayersZ);
    if (!back) return;
    back->setPosition(resPoint({50, 20}, {80, 35}));
    if (bubble.limitIceLevel < 1) return;
    if (Sprite* number = addSprite(*back, numberFrame(bubble.limitIceLevel), back->getContentCenter(), 0))
        number->setTag(kNumberTag);
}

void Ice::doIceRemoveAction(Bubble& bubble) {
    bubble.removeIceSprite();
    bubbleIceAction(bubble);
}

void Ice::bubbleIceAction(const Bubble& bubble) {
    // Among dropping bubbles only the first sounds, until setIsIceAction lowers the flag. One that
    // is not dropping leaves the flag alone and makes no sound here.
    if (bubble.bubbleAction == BubbleAction::Drop && !std::exchange(isIceAction_, true)) playEffect(Sfx::IceBlast);
    playClip({"IceBlast", "IceBlast", 0.6f}, board_.page.getNode(), bubble.getPosition(), PageZ::kEffect);
}

void Ice::updateLimitIceStatus(Bubble& bubble) {
    if (bubble.limitIceLevel == 0) return;
    // Level 3 goes to 2, then 1, and bursts on the third call; the test above keeps it from
    // counting below zero.
    if (--bubble.limitIceLevel == 0) return doLimitIceBombAction(bubble);

    const Node* back = bubble.getAttachment(Attachment::LimitIceBack);
    Sprite* number = back ? back->getChildByTag<Sprite>(kNumberTag) : nullptr;
    if (!number) return;
    // Cuts short a change that is still running. The new one carries its own copy of the level, so
    // the number ends up right even if a swap was missed.
    number->stopAllActions();
    number->runAction(sequence(scaleTo(0.2f, 1.5f),
                               call([number, level = bubble.limitIceLevel] { changeLimitNumber(*number, level); }),
                               scaleTo(0.1f, 1)));
}

void Ice::playIceEffect(const Bubble& bubble) {
    if (bubble.has(BubbleProps::LayeredIce) && bubble.limitIceLevel != 0) playEffect(Sfx::IceBlast);
}

void Ice::doLimitIceBombAction(Bubble& bubble) {
    playClip({"LimitIceBubble", "IceBomb", 0.67f}, board_.page.getNode(), bubble.getPosition(), PageZ::kEffect);
    playEffect(Sfx::AddLessBomb);
    bubble.runAction(after(0.1f, [this, &bubble] { reflectIceBubble(bubble); }));
}

void Ice::reflectIceBubble(Bubble& bubble) {
    removeLimitIce(bubble);
    for (Bubble* neighbour : board_.grid.neighboursOf(bubble.index)) {
        // A flyer holds its cell on the grid from take-off, so it turns up here before it has
        // arrived.
        if (neighbour->isFlyingToIndex) continue;
        makeRoomForIce(*neighbour);
        neighbour->reflectIce();
    }
    bubble.addIceSprite();
}

void Ice::makeRoomForIce(Bubble& bubble) {
    // Bubbles that are not of a plain colour keep what they wear.
    if (!isPlainColor(bubble.bubbleColor)) return;
    removeLimitIce(bubble);
    board_.fog.removeFog(bubble);
    board_.flyers.removeBubbleFlyDragon(bubble);
}
