// What lies over a bubble: locks, halves, faces, ice and fog.

#include "Board/Bubble/Bubble.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/AnimationUtil.h"
#include "Board/Visuals/Effects.h"
#include "engine/render/SpriteAnimation.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Higher orders draw over lower ones: ice lies lowest, then the swirl of the fog, then faces and
// the fog's cover, with locks on top.
constexpr int kIceZ = 1;
constexpr int kMovingFogZ = 2;
constexpr int kCoverZ = 3;
constexpr int kLockZ = 4;

} // namespace

void Bubble::changeLockSprite(int code) {
    const BubbleFrames::LockPiece piece = BubbleFrames::getLockPiece(code);
    // A code without a piece is stored as 0, so whoever reads bubbleLockProps later does not take
    // it for a lock.
    bubbleLockProps = piece.frame.empty() ? 0 : code;
    if (bubbleLockProps == 0) return removeLockSprite();
    // Attaching replaces the piece that was there, so going from one lock code to another needs no
    // removal first.
    if (Sprite* lock = attachSprite(Attachment::Lock, piece.frame, kLockZ)) {
        lock->setFlipX(piece.flipX);
        lock->setFlipY(piece.flipY);
        lock->setRotation(piece.rotation);
    }
}

void Bubble::addDoubleLeftSprite(BubbleColor color) {
    if (!isPlainColor(color)) return;
    doubleLeftColor = color;
    if (!getAttachment(Attachment::DoubleLeft)) attachSprite(Attachment::DoubleLeft, BubbleFrames::leftHalf(color));
}

void Bubble::addDoubleRightSprite(BubbleColor color) {
    if (!isPlainColor(color)) return;
    doubleRightColor = color;
    if (!getAttachment(Attachment::DoubleRight)) attachSprite(Attachment::DoubleRight, BubbleFrames::rightHalf(color));
}

void Bubble::removeDoubleSprite() {
    // Only the pictures go. doubleLeftColor and doubleRightColor keep their values.
    detach(Attachment::DoubleLeft);
    detach(Attachment::DoubleRight);
}

void Bubble::addOpenCloseSprite(BubbleOpenCloseStatus status) {
    if (status == BubbleOpenCloseStatus::None) return;
    openCloseStatus = status;
    const std::string frame = BubbleFrames::face(status);
    if (frame.empty()) return;
    // An existing mark only changes its frame, so one that enableMonsterSprite has hidden is not
    // replaced by a visible one.
    if (auto* mark = getAttachment<Sprite>(Attachment::OpenClose)) {
        mark->setSpriteFrameName(frame);
    } else {
        attachSprite(Attachment::OpenClose, frame, kCoverZ);
    }
}

void Bubble::refreshOpenCloseSprite() {
    using enum BubbleOpenCloseStatus;
    // Other states have no opposite and are left alone.
    if (openCloseStatus != Open && openCloseStatus != Closed) return;
    openCloseStatus = isClosed() ? Open : Closed;
    // A bubble whose face has been removed still changes state, but gets no picture back.
    if (getAttachment(Attachment::OpenClose)) addOpenCloseSprite(openCloseStatus);
}

void Bubble::enableMonsterSprite(bool visible) {
    if (Node* mark = getAttachment(Attachment::OpenClose)) mark->setVisible(visible);
}

void Bubble::removeOpenCloseSprite() {
    detach(Attachment::Monster);
    detach(Attachment::OpenClose);
}

void Bubble::addIceSprite() {
    // Relies on the order of BubbleColor: a kind that comes after Green does not freeze. The
    // second test leaves ice that is already showing as it is.
    if (bubbleColor > BubbleColor::Green || getAttachment(Attachment::Ice)) return;
    // Set here as well as in dealWithProps, because reflectIce comes straight to this method.
    bubbleProps = BubbleProps::Ice;
    attachSprite(Attachment::Ice, BubbleFrames::named("bubble_ice"), kIceZ);
}

void Bubble::reflectIce() {
    playClip({"LimitIceBubble", "IceReflect", 0.67f}, *this, getContentCenter(), kCoverZ);
    addIceSprite();
}

void Bubble::removeIceSprite() {
    // Set directly, since dealWithProps(None) would also stop the bubble's actions and reset its
    // scale, opacity and picture.
    bubbleProps = BubbleProps::None;
    detach(Attachment::Ice);
}

void Bubble::addFogSprite() {
    attachSprite(Attachment::Fog, BubbleFrames::named("bubble_fog"), kCoverZ);
    doFogScale();
    // The cover is made anew on each call, but a swirl still in its slot is kept.
    if (getAttachment(Attachment::MovingFog)) return;
    Sprite* swirl = attachSprite(Attachment::MovingFog, BubbleFrames::named("fog_1"), kMovingFogZ);
    SpriteAnimation* animation = swirl ? AnimationUtil::sharedAnimationUtil()->getFogAnimationForBubble() : nullptr;
    if (animation) swirl->runAction(repeatForever(animate(animation)));
}

bool Bubble::removeFogSprite() {
    // Either sign is enough, because the cover can outlast the props: addIceSprite, for one,
    // stores Ice without touching the fog.
    if (!has(BubbleProps::Fog) && !getAttachment(Attachment::Fog)) return false;
    removeFogActionSprite();
    detach(Attachment::Fog);
    // Props that have taken the place of Fog survive. If they are Ice by now, only the cover and
    // the swirl go.
    if (has(BubbleProps::Fog)) bubbleProps = BubbleProps::None;
    return true;
}

void Bubble::removeFogActionSprite() {
    if (Node* swirl = getAttachment(Attachment::MovingFog)) {
        // Ends the endless frame animation, so that the fade runs alone. The swirl keeps its slot
        // for those 0.2 seconds and then removes itself.
        swirl->stopAllActions();
        swirl->runAction(sequence(fadeOut(0.2f), removeSelf()));
    }
}

void Bubble::doFogScale() {
    if (Node* cover = getAttachment(Attachment::Fog)) cover->setScale(1.06f);
}
