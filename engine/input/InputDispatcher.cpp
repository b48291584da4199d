/*
 * Routes one finger and the back key to registered layers. A touch's beginning is offered down the
 * priority-sorted handlers, and those that claim it become its owners, who alone get the moves and
 * the end or cancellation. Every loop runs over a held copy, because handlers may change the
 * lists.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/Layer.h"

namespace engine {
namespace {

/// The layers of now, kept alive for one dispatch.
Vector<Layer> hold(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

} // namespace

InputDispatcher& InputDispatcher::shared() {
    // Never deleted, so it stays usable while other statics are destroyed.
    static auto* dispatcher = new InputDispatcher;
    return *dispatcher;
}

void InputDispatcher::touchBegan(Point location) {
    // A touch still under way is cancelled first, even when input is disabled.
    touchCancelled();
    if (!enabled_) return;
    touching_ = true;
    touch_ = {location, location, location};
    for (Layer* layer : hold(touchHandlers_)) {
        if (!layer->onTouchBegan(touch_)) continue;
        // The handler may have ended the touch or unregistered its layer; then it must not become
        // an owner.
        if (touching_ && contains(touchHandlers_, layer)) owners_.push_back(layer);
        if (layer->isSwallowingTouches()) break;
    }
}

void InputDispatcher::touchMoved(Point location) {
    if (!touching_ || location == touch_.location) return;
    touch_.previousLocation = std::exchange(touch_.location, location);
    for (Layer* owner : hold(owners_)) owner->onTouchMoved(touch_);
}

void InputDispatcher::touchEnded(Point location) {
    touch_.previousLocation = std::exchange(touch_.location, location);
    finishTouch(&Layer::onTouchEnded);
}

void InputDispatcher::touchCancelled() {
    finishTouch(&Layer::onTouchCancelled);
}

void InputDispatcher::finishTouch(void (Layer::*handler)(const Touch&)) {
    // State is cleared before any handler runs, so one that disables input causes no second
    // notice.
    touching_ = false;
    for (Layer* owner : hold(std::exchange(owners_, {}))) (owner->*handler)(touch_);
}

void InputDispatcher::backKey() {
    if (!enabled_) return;
    for (Layer* layer : hold(backKeyHandlers_)) layer->onBackKey();
}

void InputDispatcher::setEnabled(bool enabled) {
    // Set before cancelling, so handlers already see input as disabled.
    enabled_ = enabled;
    if (!enabled) touchCancelled();
}

void InputDispatcher::addTouchHandler(Layer* layer) {
    // Inserts before equals: adding 0 to {-128, 0} puts it at index 1. The list must stay sorted
    // for this search.
    const auto place =
        std::ranges::lower_bound(touchHandlers_, layer->getTouchPriority(), {}, &Layer::getTouchPriority);
    touchHandlers_.insert(place, layer);
}

void InputDispatcher::removeTouchHandler(Layer* layer) {
    std::erase(touchHandlers_, layer);
    std::erase(owners_, layer);
}

void InputDispatcher::addBackKeyHandler(Layer* layer) {
    backKeyHandlers_.push_back(layer);
}

void InputDispatcher::removeBackKeyHandler(Layer* layer) {
    std::erase(backKeyHandlers_, layer);
}

} // namespace engine
