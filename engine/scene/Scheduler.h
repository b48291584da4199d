#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Timed;

/// Passes time on to the game. In each step: all actions, then all updates, then all timers, each in the order in
/// which they were started. An action or a timer never runs in the step that started it.
/// Game code uses it through Node and Timed.
class Scheduler {
public:
    static Scheduler& shared();

    void step(float dt);

private:
    friend class Node;
    friend class Timed;

    struct Timer {
        Timed* target;
        std::string name;
        float interval;
        bool repeats;
        std::function<void(float)> callback;
        float elapsed = 0;
    };

    void stepActions(float dt);
    void stepUpdates(float dt);
    void stepTimers(std::size_t count, float dt);

    void addTimer(Timer timer);
    Timer* findTimer(const Timed* target, std::string_view name) const;

    // What has ended is set to null here and swept out after the step, so that a running loop keeps its place.
    std::vector<Node*> acting_;
    std::vector<Timed*> updating_;
    std::vector<std::unique_ptr<Timer>> timers_;
    /// Counts the steps, so that an action can tell the one that started it.
    unsigned stepNumber_ = 0;
};

} // namespace engine
