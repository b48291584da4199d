#pragma once

#include <vector>

#include "engine/core/Containers.h"
#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Offers the finger and the back key to the layers that asked for them.
/// Lower priority is asked first, and at equal priority the layer that registered last; z order plays no part.
/// Changes to who is registered take effect after the dispatch during which they are made.
class InputDispatcher {
public:
    static InputDispatcher& shared();

    /// In design points; View::frameToDesign converts from pixels.
    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    void backKey();

    /// Off during a fade. Switching off cancels a touch that is under way.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isTouching() const { return touching_; }

private:
    friend class Layer;

    void addTouchHandler(Layer* layer);
    void removeTouchHandler(Layer* layer);
    void addBackKeyHandler(Layer* layer);
    void removeBackKeyHandler(Layer* layer);
    void finishTouch(void (Layer::*handler)(const Touch&));

    std::vector<Layer*> touchHandlers_;
    std::vector<Layer*> backKeyHandlers_;
    std::vector<Layer*> owners_;
    Touch touch_;
    bool touching_ = false;
    bool enabled_ = true;
};

} // namespace engine
