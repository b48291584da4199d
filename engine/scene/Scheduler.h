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
/// which they were started. What is started during one of these rounds first runs in the next round of its kind.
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

    // What has ended is set to null here and swept out between rounds, so that a round keeps its place.
    std::vector<Node*> acting_;
    std::vector<Timed*> updating_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

} // namespace engine
