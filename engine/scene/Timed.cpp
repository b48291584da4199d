/*
 * Lets an object enter itself in the scheduler's shared lists and leave them again. Leaving only
 * sets the target to null, so a running step keeps its place and a callback can end its own timer
 * without being destroyed under itself.
 */
#include "engine/scene/Timed.h"

#include "engine/core/Containers.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Timed::~Timed() {
    // The lists hold plain pointers, which must not outlive the object.
    unscheduleAll();
}

void Timed::scheduleUpdate() {
    // Never reset; it spares objects that were never scheduled the search through the lists in
    // unscheduleAll.
    everScheduled_ = true;
    auto& updating = Scheduler::shared().updating_;
    // A second entry would call update twice in a step.
    if (!contains(updating, this)) updating.push_back(this);
}

void Timed::unscheduleUpdate() {
    std::ranges::replace(Scheduler::shared().updating_, this, nullptr);
}

void Timed::update(float) {}

void Timed::schedule(std::string_view name, float interval, std::function<void(float)> callback) {
    everScheduled_ = true;
    Scheduler::shared().addTimer({this, std::string(name), interval, true, std::move(callback)});
}

void Timed::scheduleOnce(std::string_view name, float delay, std::function<void(float)> callback) {
    everScheduled_ = true;
    Scheduler::shared().addTimer({this, std::string(name), delay, false, std::move(callback)});
}

void Timed::unschedule(std::string_view name) {
    if (auto* timer = Scheduler::shared().findTimer(this, name)) timer->target = nullptr;
}

void Timed::unscheduleAll() {
    if (!everScheduled_) return;
    unscheduleUpdate();
    for (const auto& timer : Scheduler::shared().timers_) {
        if (timer && timer->target == this) timer->target = nullptr;
    }
}

bool Timed::isScheduled(std::string_view name) const {
    return Scheduler::shared().findTimer(this, name) != nullptr;
}

} // namespace engine
