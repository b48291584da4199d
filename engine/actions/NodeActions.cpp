/*
 * Factories for actions that alter a node over time or at one instant, built on a few small
 * private classes. `Change` reads a start value in `start` and hands it to a lambda on each
 * `update`; `Move` does the same for positions but also tolerates other movers; `Instant` and
 * `Tween` wrap plain callbacks. The start state is read in `start`, not when the factory is
 * called, so an action that waits in a sequence begins from the node as it is then. `start` must
 * therefore run before `update`.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

// The actions that change a node: its place, size, turn and look.

namespace engine::actions {
namespace {

/// Exactly `to` at a progress of 1.
template <class T>
T mix(T from, T to, float progress) {
    // Both ends are weighted, so a progress of 0 gives `from`; 10 to 20 at 0.25 is 7.5 + 5 = 12.5.
    return from * (1 - progress) + to * progress;
}

// The clamp matters when progress leaves 0 to 1: from 200 to 255 at 1.2 the mix is 266, which the
// cast alone would wrap to 10. The result is rounded, not cut off.
std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(mix<float>(from, to, progress), 0.0f, 255.0f)));
}

/// Reads a start value from the node with `read`, and then shows each progress with `write`.
template <class Read, class Write>
class Change : public Action {
public:
    Change(float duration, Read read, Write write) : Action(duration), read_(read), write_(write) {}

    void start(Node* target) override {
        Action::start(target);
        // `std::invoke` lets `read_` be a lambda, a function such as `scaleOf`, or a member
        // function pointer such as `&Node::getRotation`.
        from_ = std::invoke(read_, *target);
    }
    void update(float progress) override { write_(*getTarget(), from_, progress); }

private:
    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> from_{};
};

// Deduces the types of the lambdas, which callers could not write out.
template <class Read, class Write>
Action* change(float duration, Read read, Write write) {
    return make<Change<Read, Write>>(duration, read, write);
}

/// Follows `path(start, progress)`, shifted by whatever else has moved the node since the start.
template <class Path>
class Move : public Action {
public:
    Move(float duration, Path path) : Action(duration), path_(path) {}

    void start(Node* target) override {
        Action::start(target);
        // Both points begin at the current place and the shift at zero, so a restarted action does
        // not count movement between its runs as a shift.
        start_ = lastSet_ = target->getPosition();
        shift_ = {};
    }
    // Whatever separates the node from the place set last was done by someone else, and is kept.
    // If the last update set x to 10 and another action then added 5, the shift grows by 5; a path
    // that now says 20 puts the node at 25. Two moves running together thus add up.
    void update(float progress) override {
        Node& node = *getTarget();
        shift_ += node.getPosition() - lastSet_;
        lastSet_ = path_(start_, progress) + shift_;
        node.setPosition(lastSet_);
    }

private:
    Path path_;
    Point start_;
    Point lastSet_;
    Point shift_;
};

template <class Path>
Action* follow(float duration, Path path) {
    return make<Move<Path>>(duration, path);
}

// A cubic Bézier curve. The four weights sum to 1: at 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 1
// only `end` is left.
Point cubic(Point start, Point control1, Point control2, Point end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest * rest) + control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) +
           end * (t * t * t);
}

// `part` is the progress within the current jump, and 4 * part * (1 - part) is a parabola from 0
// up to 1 and back. With a height of 80 and 2 jumps, a progress of 0.125 gives part 0.25 and 60,
// and 0.25 gives the peak of 80. At 1 `fmod` yields 0, so the node lands.
Point hop(float height, int jumps, float progress) {
    const float part = std::fmod(progress * jumps, 1.0f);
    return {0, height * 4 * part * (1 - part)};
}

Point scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

void applyScale(Node& node, Point scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

// The start value is a constant, not the node's opacity, so a node that is half faded jumps to
// `first` when the fade begins.
Action* fadeBetween(float duration, std::uint8_t first, std::uint8_t last) {
    return change(
        duration, [first](Node&) { return first; },
        [last](Node& node, std::uint8_t from, float t) { node.setOpacity(mixChannel(from, last, t)); });
}

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}

    void start(Node* target) override {
        Action::start(target);
        // Arms the callback again, so that it runs once for each start.
        fired_ = false;
    }
    void update(float) override {
        // The flag is set before the callback runs, so an update from inside the callback cannot
        // fire it twice. An empty function is skipped, since calling one is an error.
        if (!std::exchange(fired_, true) && callback_) callback_(getTarget());
    }

private:
    std::function<void(Node*)> callback_;
    bool fired_ = false;
};

class Tween : public Action {
public:
    Tween(float duration, std::function<void(float)> apply) : Action(duration), apply_(std::move(apply)) {}

    void update(float progress) override {
        // `delay` relies on this test: it passes an empty function and only uses up time.
        if (apply_) apply_(progress);
    }

private:
    std::function<void(float)> apply_;
};

} // namespace

Action* moveTo(float duration, Point position) {
    // The end is returned as given, because start + (position - start) can miss it by a rounding
    // error.
    return follow(duration, [=](Point start, float t) { return t == 1 ? position : start + (position - start) * t; });
}

Action* moveBy(float duration, Point offset) {
    return follow(duration, [=](Point start, float t) { return start + offset * t; });
}

Action* bezierTo(float duration, Point control1, Point control2, Point end) {
    return follow(duration, [=](Point start, float t) { return cubic(start, control1, control2, end, t); });
}

Action* bezierBy(float duration, Point control1, Point control2, Point end) {
    // The curve runs from zero, so the control points and the end are offsets from the start; in
    // `bezierTo` they are positions.
    return follow(duration, [=](Point start, float t) { return start + cubic({}, control1, control2, end, t); });
}

Action* jumpTo(float duration, Point position, float height, int jumps) {
    return follow(duration, [=](Point start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(float duration, Point offset, float height, int jumps) {
    return follow(duration, [=](Point start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, scaleOf, [=](Node& node, Point from, float t) {
        applyScale(node, mix(from, {scaleX, scaleY}, t));
    });
}

Action* scaleBy(float duration, float factor) {
    // The goal is worked out from the scale at the start, so running it again multiplies again: a
    // factor of 2 takes 1.5 to 3, and then to 6.
    return change(duration, scaleOf,
                  [=](Node& node, Point from, float t) { applyScale(node, mix(from, from * factor, t)); });
}

// Turns the shorter way by moving the goal a full turn when it is over 180 degrees off. From 350
// to 10 the difference is -340, so the goal becomes 370 and the node turns on by 20. It then ends
// at 370, which looks the same as 10.
Action* rotateTo(float duration, float degrees) {
    return change(duration, &Node::getRotation, [=](Node& node, float rotation, float t) {
        // Drops whole turns made earlier, which would otherwise be unwound.
        const float from = std::fmod(rotation, 360.0f);
        float to = degrees;
        if (to - from > 180) to -= 360;
        if (to - from < -180) to += 360;
        node.setRotation(mix(from, to, t));
    });
}

Action* rotateBy(float duration, float degrees) {
    // Full turns are kept here: 720 spins the node twice.
    return change(duration, &Node::getRotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, &Node::getOpacity,
                  [=](Node& node, std::uint8_t from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

Action* fadeIn(float duration) {
    return fadeBetween(duration, 0, 255);
}

Action* fadeOut(float duration) {
    return fadeBetween(duration, 255, 0);
}

Action* tintTo(float duration, Color3 tint) {
    return change(duration, &Node::getColor, [=](Node& node, Color3 from, float t) {
        node.setColor({mixChannel(from.r, tint.r, t), mixChannel(from.g, tint.g, t), mixChannel(from.b, tint.b, t)});
    });
}

Action* blink(float duration, int blinks) {
    return change(duration, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden for its first half and shown for its second: with 2 blinks, 0.1
        // gives 0.2, hidden, and 0.3 gives 0.6, shown. At 1 the remainder is 0, which would leave
        // the node hidden, so the visibility from the start is put back instead.
        node.setVisible(t == 1 ? wasVisible : std::fmod(t * blinks, 1.0f) > 0.5f);
    });
}

Action* tween(float duration, std::function<void(float)> apply) {
    return make<Tween>(duration, std::move(apply));
}

Action* delay(float duration) {
    return tween(duration, {});
}

Action* call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node*) {
        // The wrapping lambda is itself never empty, so the test in `Instant` cannot notice an
        // empty `callback`.
        if (callback) callback();
    });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return make<Instant>(std::move(callback));
}

Action* after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* place(Point position) {
    return callWithNode([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

} // namespace engine::actions
