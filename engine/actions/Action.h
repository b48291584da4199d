#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Sums of steps are not exact: a time this close to being due counts as due.
inline constexpr double kTimeTolerance = 1e-5;

/// Something that happens to a node over time. Actions.h makes the usual ones; a new kind overrides start, update and
/// stop. An action serves one node at a time, and may be started again (a repeat does so).
class Action : public Object {
public:
    /// Seconds; infinite for an endless repeat.
    float getDuration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Null when the action is not running.
    Node* getTarget() const { return target_; }

    /// Reads the start values. Overrides call the base first.
    virtual void start(Node* target);
    /// Shows the state at a progress from 0 to 1, which an easing may overshoot. The last call has exactly 1.
    virtual void update(float progress) = 0;
    /// Called at the end, and when the action is stopped early. Overrides call the base last.
    virtual void stop() { target_ = nullptr; }

    /// Moves an action that runs directly on a node on by `dt`; true when it has finished.
    virtual bool advance(float dt);

protected:
    explicit Action(float duration = 0) { setDuration(duration); }
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

    /// Seconds since the start, for advance().
    double elapsed_ = 0;

private:
    friend class Node;

    unsigned startedInStep_ = 0;
    bool advancing_ = false;
    Node* target_ = nullptr;
    float duration_ = 0;
    int tag_ = -1;
};

} // namespace engine
