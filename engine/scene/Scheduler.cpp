/*
 * Drives actions, updates and timers from one call to step. Callbacks may start or end anything
 * meanwhile, so the lists only grow or get null entries until the sweep at the end of the step.
 * Targets are plain pointers, held by a reference just while they are being called.
 */
#include "engine/scene/Scheduler.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::shared() {
    // Never deleted, so objects destroyed at process exit can still take themselves off the lists.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::step(float dt) {
    ++stepNumber_;
    // Counted before actions and updates run, as these may add timers that have to wait a step.
    const std::size_t timerCount = timers_.size();
    stepActions(dt);
    stepUpdates(dt);
    stepTimers(timerCount, dt);

    // An ended timer's callback may own objects whose destructors come back to these lists.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i]->target) timers_[i].reset();
    }
    std::erase(timers_, nullptr);
    std::erase(updating_, nullptr);
    std::erase(acting_, nullptr);
}

void Scheduler::stepActions(float dt) {
    for (std::size_t i = 0; i < acting_.size(); ++i) {
        const RefPtr<Node> node = acting_[i];
        if (!node) continue;
        node->stepActions(dt, stepNumber_);
        // With the flag cleared, the next runAction lists the node again.
        if (node->actions_.empty()) {
            node->listedForActions_ = false;
            acting_[i] = nullptr;
        }
    }
}

void Scheduler::stepUpdates(float dt) {
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        const RefPtr<Timed> target = updating_[i];
        if (target && !target->isHeld()) target->update(dt);
    }
}

void Scheduler::stepTimers(std::size_t count, float dt) {
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        const RefPtr<Timed> target = timer.target;
        if (!target || target->isHeld()) continue;

        timer.elapsed += dt;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        // Ended before the call, so the callback can schedule the same name as a new timer.
        if (!timer.repeats) timer.target = nullptr;
        // Overshoot is passed on, not carried over: at interval 0.5 and 0.6 elapsed, the callback
        // gets 0.6 and counting restarts from 0.
        timer.callback(std::exchange(timer.elapsed, 0));
    }
}

void Scheduler::addTimer(Timer timer) {
    if (Timer* known = findTimer(timer.target, timer.name)) {
        // The known timer keeps its callback, repeat mode and elapsed time; the new callback is
        // dropped.
        known->interval = timer.interval;
    } else {
        timers_.push_back(std::make_unique<Timer>(std::move(timer)));
    }
}

Scheduler::Timer* Scheduler::findTimer(const Timed* target, std::string_view name) const {
    for (const auto& timer : timers_) {
        if (timer && timer->target == target && timer->name == name) return timer.get();
    }
    return nullptr;
}

} // namespace engine
