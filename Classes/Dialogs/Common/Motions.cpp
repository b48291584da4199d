/*
 * Builds the timed movements of buttons, panels and shadows out of small engine actions. Panel
 * motions work from the window's middle and from the panel's content size, both read when the
 * motion starts, so the size must be set beforehand. Each runs its `then` as the last step of the
 * sequence, which means a motion stopped early never reports. The ways out start from wherever the
 * panel is, and leave it in the scene for `then` to deal with.
 */
#include "Dialogs/Common/Motions.h"

#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;

namespace ui {
namespace {

/// How far a panel swings past the place where it turns round, in points.
constexpr float kSwing = 40;
constexpr float kSlideSeconds = 0.4f;

Point middle(float right = 0, float up = 0) {
    return winSize().center() + Point{right, up};
}

// The panel's lower edge just touches the window's top: in a window 960 high, a panel 600 high is
// centred at 480 + 780 = 1260, so it ends at 960.
Point aboveWindow(const Node* panel) {
    return middle(0, (winSize().height + panel->getContentSize().height) / 2);
}

Point rightOfWindow(const Node* panel) {
    return middle((winSize().width + panel->getContentSize().width) / 2, 0);
}

} // namespace

Action* pop() {
    return sequence(scaleTo(0.2f, 1.3f, 1.1f), scaleTo(0.1f, 0.5f, 0.6f), scaleTo(0.1f, 1.1f),
                    scaleTo(0.1f, 0.8f, 0.9f), scaleTo(0.1f, 1));
}

void popIn(Node* node, float wait, Action* afterwards) {
    node->setScale(0);
    node->runAction(sequence(delay(wait), pop(), afterwards));
}

Action* breathing(float wait) {
    // One squeeze takes 2.35 s. The endless part has to come last, as no later step would be
    // reached.
    return sequence(delay(wait), repeatForever(sineOut(sequence(scaleTo(1.35f, 0.95f, 1.05f), scaleTo(1, 1)))));
}

Action* twoSwells() {
    return repeat(sequence(scaleTo(0.4f, 1.1f), scaleTo(0.4f, 1)), 2);
}

Action* swellingAgain() {
    return repeatForever(sequence(delay(3.5f), twoSwells()));
}

Action* pulsing(float wait) {
    // The first swells follow the wait directly; after that a rest of 3.5 s precedes each pair,
    // which itself lasts 1.6 s.
    return sequence(delay(wait), twoSwells(), swellingAgain());
}

Action* spinning(float secondsPerTurn) {
    return repeatForever(rotateBy(secondsPerTurn, 360));
}

void dropIn(Node* panel, float dip, Then then) {
    panel->setPosition(aboveWindow(panel));
    // With a dip of -30 the panel falls to 30 below the middle, rises to 10 above it and settles,
    // 0.55 s in all.
    panel->runAction(sequence(sineIn(moveTo(0.25f, middle(0, dip))), sineInOut(moveTo(0.15f, middle(0, dip + kSwing))),
                              sineOut(moveTo(0.15f, middle())), call(std::move(then))));
}

void liftOut(Node* panel, float dip, Then then) {
    panel->runAction(sequence(sineOut(moveTo(0.15f, middle(0, dip - kSwing))), sineIn(moveTo(0.3f, aboveWindow(panel))),
                              call(std::move(then))));
}

void stepAside(Node* panel, Then then) {
    // One window width left of the middle hides a panel that is no wider than the window. stepBack
    // sets no starting place, so it relies on the panel still being there.
    panel->runAction(sequence(sineOut(moveTo(0.15f, middle(kSwing))), sineIn(moveTo(0.3f, middle(-winSize().width))),
                              call(std::move(then))));
}

void stepBack(Node* panel, Then then) {
    panel->runAction(
        sequence(sineOut(moveTo(0.3f, middle(kSwing))), sineIn(moveTo(0.15f, middle())), call(std::move(then))));
}

void slideInFromRight(Node* panel, Then then) {
    panel->setPosition(rightOfWindow(panel));
    // The opacity is not reset first, so the fade shows only on a panel that starts out
    // transparent, as slideOutToRight leaves it.
    panel->runAction(
        sequence(sineOut(spawn(moveTo(kSlideSeconds, middle()), fadeTo(kSlideSeconds, 255))), call(std::move(then))));
}

void slideOutToRight(Node* panel, Then then) {
    panel->runAction(
        sequence(spawn(moveTo(kSlideSeconds, rightOfWindow(panel)), fadeTo(kSlideSeconds, 0)), call(std::move(then))));
}

void fadeShadowIn(Node* shadow, std::uint8_t opacity, float seconds) {
    if (!shadow) return;
    // A fade still under way would fight the new one, as when a dialog closes within the 0.8 s of
    // its shadow's appearance. This stops the node's other actions too.
    shadow->stopAllActions();
    shadow->runAction(sineOut(fadeTo(seconds, opacity)));
}

void fadeShadowOut(Node* shadow, float seconds) {
    fadeShadowIn(shadow, 0, seconds);
}

} // namespace ui
