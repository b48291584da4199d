/*
 * Delivers named events synchronously from one shared list of subscriptions. A post walks a
 * snapshot of that list, so callbacks are free to change it meanwhile.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Containers.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const Object* observer, std::string_view name, Callback callback) {
    for (const auto& known : subscriptions_) {
        if (known->observer == observer && known->name == name) return;
    }
    subscriptions_.push_back(
        std::make_shared<Subscription>(Subscription{observer, std::string(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const Object* observer, std::string_view name) {
    std::erase_if(subscriptions_,
                  [&](const auto& known) { return known->observer == observer && known->name == name; });
}

void NotificationCenter::removeAllObservers(const Object* observer) {
    std::erase_if(subscriptions_, [&](const auto& known) { return known->observer == observer; });
}

void NotificationCenter::post(std::string_view name, Object* object) {
    const RefPtr<Object> heldObject = object;
    // Sharing the subscriptions keeps a callback's function object alive even when it removes
    // itself while running.
    std::vector<std::shared_ptr<Subscription>> audience;
    for (const auto& known : subscriptions_) {
        if (known->name == name) audience.push_back(known);
    }
    for (const auto& subscription : audience) {
        // An earlier callback of this post may have removed this one, and its observer may be gone
        // since.
        if (!contains(subscriptions_, subscription)) continue;
        // The observer outlives its own callback, even one that drops the last other reference to
        // it.
        const RefPtr<const Object> heldObserver = subscription->observer;
        subscription->callback(object);
    }
}

} // namespace engine
