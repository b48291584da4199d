/*
 * Turns Box2D contacts into rewards for the falling bubble. Both bodies are traced back to their
 * sprite's user data, the bubble's score or multiplier grows by the furball's kind, and the
 * furball's slot goes on to the delegate.
 */
#include "Board/Falling/MyContactListener.h"

#include <box2d/b2_contact.h>

#include "Board/Falling/BodySprite.h"

namespace {

// Starting from opacity 0, five touches give 250 and a sixth is cut off at 255.
constexpr int kLightPerHit = 50;

/// Null for walls and pegs.
BubbleUserData* userDataOf(b2Fixture* fixture) {
    // The physics library keeps a body's sprite as a number.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    auto* sprite = reinterpret_cast<BodySprite*>(fixture->GetBody()->GetUserData().pointer);
    return sprite ? &sprite->userData : nullptr;
}

} // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
    BubbleUserData* bubble = userDataOf(contact->GetFixtureA());
    BubbleUserData* furball = userDataOf(contact->GetFixtureB());
    if (!bubble || !furball) return;
    // Box2D may report the pair in either order. If both are bubbles nothing is swapped, and the
    // switch below returns.
    if (bubble->bodyName != BodyName::Bubble) std::swap(bubble, furball);

    switch (furball->bodyName) {
        case BodyName::Bubble:
            return;
        case BodyName::FurballTwo:
            bubble->bubbleScore += 20;
            break;
        case BodyName::FurballFifth:
            bubble->bubbleScore += 50;
            break;
        case BodyName::FurballDouble:
            ++bubble->doubleTimes;
    }
    bubble->isHit = true;
    if (engine::Node* light = bubble->light) light->setOpacity(std::min(255, light->getOpacity() + kLightPerHit));
    // On a furball, bubbleScore holds its slot and not points.
    doHitAction(furball->bubbleScore);
}

void MyContactListener::doHitAction(int slot) {
    if (delegate_) delegate_->doBullHitAction(slot);
}
