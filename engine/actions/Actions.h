#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"

/// The vocabulary of motion. Every function returns a new autoreleased action; times are seconds.
///     using namespace engine::actions;
///     panel->runAction(sequence(sineOut(moveTo(0.25f, middle)), delay(1), call([this] { dismiss(); })));
/// A "to" action reads its start value when it starts. Moves that run at once add up.
namespace engine::actions {

Action* moveTo(float duration, Point position);
Action* moveBy(float duration, Point offset);
/// A cubic curve. The points of bezierTo are in the parent's space, those of bezierBy are offsets from the start.
Action* bezierTo(float duration, Point control1, Point control2, Point end);
Action* bezierBy(float duration, Point control1, Point control2, Point end);
/// A straight move with `jumps` parabolic hops of the given height on top.
Action* jumpTo(float duration, Point position, float height, int jumps);
Action* jumpBy(float duration, Point offset, float height, int jumps);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float factor);
/// Takes the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);

Action* fadeTo(float duration, std::uint8_t opacity);
/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3 tint);
/// Hides and shows `blinks` times, and leaves the node as visible as it was.
Action* blink(float duration, int blinks);

/// Calls back with the progress on every step.
Action* tween(float duration, std::function<void(float progress)> apply);

/// Even a delay of 0 ends on a later step.
Action* delay(float duration);
/// Fires exactly once. The node that runs it is alive during the call; capture other nodes as a RefPtr. Capturing the
/// running node itself that way keeps it alive until the action ends or is cleaned up.
Action* call(std::function<void()> callback);
/// The same, with the node that runs the action.
Action* callWithNode(std::function<void(Node* node)> callback);
/// sequence(delay(seconds), call(callback))
Action* after(float seconds, std::function<void()> callback);
Action* show();
Action* hide();
Action* place(Point position);
/// Removes the node from its parent, with clean-up.
Action* removeSelf();

/// One after the other; nulls are skipped. An endless repeat may come last.
Action* sequence(const std::vector<Action*>& steps);
template <class... More>
Action* sequence(Action* first, More*... more) {
    return sequence(std::vector<Action*>{first, more...});
}

/// All at once, for as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
template <class... More>
Action* spawn(Action* first, More*... more) {
    return spawn(std::vector<Action*>{first, more...});
}

Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

/// Bends the time of any finite action, a sequence too. See applyEasing for the parameter.
Action* ease(Easing easing, Action* action, float parameter = 0);
inline Action* sineIn(Action* action) {
    return ease(Easing::SineIn, action);
}
inline Action* sineOut(Action* action) {
    return ease(Easing::SineOut, action);
}
inline Action* sineInOut(Action* action) {
    return ease(Easing::SineInOut, action);
}

} // namespace engine::actions
