#pragma once

#include <functional>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

/// The motions that dialogs share. Those that take a node start at once; the others are actions to run or combine.
namespace ui {

using Then = std::function<void()>;

// Buttons

/// A wobbling growth to full size, 0.6 s long.
engine::Action* pop();
/// Takes the node's size away, pops it in after a wait, and goes on with `afterwards`, which may be endless.
void popIn(engine::Node* node, float wait, engine::Action* afterwards = nullptr);
/// After a wait, squeezes gently for ever.
engine::Action* breathing(float wait = 0);
engine::Action* twoSwells();
/// Swells twice every few seconds, for ever.
engine::Action* swellingAgain();
/// After a wait, swells twice, and again every few seconds.
engine::Action* pulsing(float wait);
/// Turns clockwise for ever.
engine::Action* spinning(float secondsPerTurn);

// Panels, which are anchored at their middle and rest at the middle of the window

/// From above the window down to `dip` points from the middle (negative is below), up by 40, and to the middle.
void dropIn(engine::Node* panel, float dip, Then then);
/// Down to 40 below the `dip`, then up and out of the window.
void liftOut(engine::Node* panel, float dip, Then then);
/// A step to the right and then out to the left, making room for another dialog; and the way back.
void stepAside(engine::Node* panel, Then then);
void stepBack(engine::Node* panel, Then then);
/// From beyond the right edge of the window to the middle, and back there, in 0.4 s.
void slideInFromRight(engine::Node* panel, Then then);
void slideOutToRight(engine::Node* panel, Then then);

// The shadow behind a dialog; null is ignored

void fadeShadowIn(engine::Node* shadow, std::uint8_t opacity = 153, float seconds = 0.8f);
void fadeShadowOut(engine::Node* shadow, float seconds = 0.5f);

} // namespace ui
