/*
 * Joins a node to the input dispatcher while it is on stage. The setters record what is wanted at
 * any time, but reach the dispatcher only while listening_ is true, which onEnter sets and
 * stopListening clears. The wishes outlast onExit, so a layer that enters again registers as
 * before.
 */
#include "engine/scene/Layer.h"

#include "engine/input/InputDispatcher.h"
#include "engine/scene/View.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(winSize());
    Node::setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorForPosition(true);
}

Layer::~Layer() {
    // A layer destroyed without an onExit would leave its address with the dispatcher.
    if (listening_) stopListening();
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled || !listening_) return;
    if (enabled) {
        InputDispatcher::shared().addTouchHandler(this);
    } else {
        InputDispatcher::shared().removeTouchHandler(this);
    }
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) == priority || !touchEnabled_) return;
    // Off and on again gives the layer its new place; off stage the two calls only flip the flag.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (std::exchange(backKeyEnabled_, enabled) == enabled || !listening_) return;
    if (enabled) {
        InputDispatcher::shared().addBackKeyHandler(this);
    } else {
        InputDispatcher::shared().removeBackKeyHandler(this);
    }
}

bool Layer::onTouchBegan(const Touch&) {
    return false;
}

void Layer::onTouchMoved(const Touch&) {}

void Layer::onTouchEnded(const Touch&) {}

void Layer::onTouchCancelled(const Touch&) {}

void Layer::onBackKey() {}

void Layer::onEnter() {
    // Registering comes before the children enter, so child layers of equal priority register
    // later and are asked first.
    if (!std::exchange(listening_, true)) {
        if (touchEnabled_) InputDispatcher::shared().addTouchHandler(this);
        if (backKeyEnabled_) InputDispatcher::shared().addBackKeyHandler(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    stopListening();
    Node::onExit();
}

void Layer::stopListening() {
    listening_ = false;
    InputDispatcher::shared().removeTouchHandler(this);
    InputDispatcher::shared().removeBackKeyHandler(this);
}

} // namespace engine
