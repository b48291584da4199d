#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that can take touches and the back key while it is on stage.
/// Its anchor is its middle and is ignored for its position.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    /// Switching touches on registers anew, which puts the layer first among those of its priority.
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    /// Lower is asked first. Changing it registers anew.
    int getTouchPriority() const { return touchPriority_; }
    virtual void setTouchPriority(int priority);
    /// Whether a claimed touch stops here (the default) or is offered to the next handler too.
    bool isSwallowingTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// True claims the touch; only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled);
    virtual void onBackKey();

    void onEnter() override;
    void onExit() override;

protected:
    ~Layer() override;

private:
    void stopListening();

    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
    bool listening_ = false;
};

} // namespace engine
