#pragma once

#include <box2d/b2_world_callbacks.h>

#include <functional>

/// Rewards a falling bubble for each furball that it touches.
class MyContactListener : public b2ContactListener {
public:
    /// Hears of the furball's slot. The world is locked during the call.
    explicit MyContactListener(std::function<void(int slot)> doHitAction) : doHitAction_(std::move(doHitAction)) {}

    void BeginContact(b2Contact* contact) override;

private:
    std::function<void(int slot)> doHitAction_;
};
