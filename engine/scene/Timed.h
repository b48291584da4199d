#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

/// An object that the scheduler calls as time passes: every node, and others such as a music fader.
/// Being scheduled does not keep it alive; its schedules end with it. A callback may unschedule itself.
class Timed : public Object {
public:
    /// Has update() called on every step.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    /// Calls back every `interval` seconds (0: every step) with the time since the last call.
    /// Scheduling a name again only changes its interval.
    void schedule(std::string_view name, float interval, std::function<void(float dt)> callback);
    /// Never fires in the step that scheduled it. The name is free again when the callback runs.
    void scheduleOnce(std::string_view name, float delay, std::function<void(float dt)> callback);
    void unschedule(std::string_view name);
    /// The update too.
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    /// Time stands still for an object while it is held.
    virtual bool isHeld() const { return false; }

protected:
    ~Timed() override;

private:
    bool everScheduled_ = false;
};

} // namespace engine
