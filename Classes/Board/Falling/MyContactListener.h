#pragma once

#include <box2d/b2_world_callbacks.h>

/// Who hears of a falling bubble touching a furball.
class MyContactDelegate {
public:
    virtual ~MyContactDelegate() = default;
    /// The world is locked during the call.
    virtual void doBullHitAction(int slot) = 0;
};

/// Rewards a falling bubble for each furball that it touches.
class MyContactListener : public b2ContactListener {
public:
    /// Not owned; null hears nothing.
    void setContactDelegate(MyContactDelegate* delegate) { delegate_ = delegate; }

    void BeginContact(b2Contact* contact) override;

private:
    /// Passes on the slot of the furball that was touched.
    void doHitAction(int slot);

    MyContactDelegate* delegate_ = nullptr;
};
