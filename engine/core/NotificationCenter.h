#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Named events, delivered at once and in order of registration.
/// Observers are not retained: each removes itself before it dies (a Node's are removed for it). They may come and go
/// during a post; one that is added then hears only later posts.
class NotificationCenter {
public:
    using Callback = std::function<void(Object* object)>;

    static NotificationCenter& shared();

    /// Does nothing when the observer already hears this name.
    void addObserver(const Object* observer, std::string_view name, Callback callback);
    void removeObserver(const Object* observer, std::string_view name);
    void removeAllObservers(const Object* observer);

    void post(std::string_view name, Object* object = nullptr);

private:
    struct Subscription {
        const Object* observer;
        std::string name;
        Callback callback;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

} // namespace engine
