/*
 * Puts a dialog on stage, plays its entrance and takes it off again. initWithDelegate sets up
 * touch handling and the menu; showInNode then centres the dialog and, if asked, runs the
 * entrance, so the panel and the animation type must be set before that call to have an effect on
 * it. Both ways of dismissing leave the stage first and tell the delegate second.
 */
#include "Foundation/Alert/AlertInfoBase.h"

#include "GameUtil/VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/core/KeepAlive.h"

using namespace engine;

namespace {

void centerOn(Node& node, Point position) {
    node.setIgnoreAnchorForPosition(false);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(position);
}

} // namespace

AlertInfoBase* AlertInfoBase::createWithDelegate(AlertInfoDelegate* delegate) {
    return engine::create<AlertInfoBase>(&AlertInfoBase::initWithDelegate, delegate);
}

bool AlertInfoBase::initWithDelegate(AlertInfoDelegate* delegate) {
    delegate_ = delegate;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    menu_ = AlertInfoMenu::create();
    menu_->setPosition({0, 0});
    addChild(menu_, kMenuZOrder);
    return true;
}

void AlertInfoBase::showInNode(Node* node) {
    // Goes through the virtual two-argument version, so a subclass that overrides that one handles
    // both calls.
    showInNode(node, false);
}

void AlertInfoBase::showInNode(Node* node, bool animated) {
    centerOn(*this, node->convertToNodeSpace(VisibleRect::center()));
    node->addChild(this, kZOrder);
    if (animated) runEntrance();
}

void AlertInfoBase::runEntrance() {
    using namespace actions;
    if (animationType_ == AlertAnimationType::Pop && panel_) {
        panel_->setScale(0.001f);
        panel_->runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.15f, 0.9f), scaleTo(0.15f, 1)));
    } else if (animationType_ == AlertAnimationType::Toast) {
        if (panel_) panel_->runAction(sequence(moveBy(0.5f, {0, 20}), delay(0.75f), moveBy(0.5f, {0, -20})));
        // The 1.75 seconds are the panel's 0.5 + 0.75 + 0.5. The timer runs on the dialog itself,
        // so a toast without a panel still leaves.
        runAction(after(1.75f, [this] { dismiss(); }));
    }
}

void AlertInfoBase::leaveStage() {
    // Subclasses and delegates go on using the dialog after it is dismissed.
    keepUntilFrameEnds(this);
    removeFromParent();
}

void AlertInfoBase::dismiss() {
    leaveStage();
    if (delegate_) delegate_->alertInfoDidDismiss(this);
}

void AlertInfoBase::dismissWithClickedMenuItemTag(int tag) {
    leaveStage();
    if (delegate_) delegate_->alertInfoDidClickedMenuItem(this, tag);
}

void AlertInfoBase::setLayerKeyPadEnabled(bool enabled) {
    if (delegate_) delegate_->setLayerKeyPadEnabled(this, enabled);
}

void AlertInfoBase::setShowShadowLayer(bool show) {
    showShadow_ = show;
    if (show) {
        // showShadow_ is already true here, so setShadowLayer adds the new shadow itself. The next
        // line serves a shadow that was set while shadows were off.
        if (!shadow_) setShadowLayer(ColorLayer::create({0, 0, 0, 127}));
        if (!shadow_->getParent()) addChild(shadow_, kShadowZOrder);
        shadow_->setOpacity(0);
    } else if (shadow_ && shadow_->getParent()) {
        shadow_->removeFromParent();
        shadow_.reset();
    }
}

void AlertInfoBase::setShadowLayer(ColorLayer* shadow) {
    if (!shadow) return;
    if (shadow_) shadow_->removeFromParent();
    shadow_ = shadow;
    centerOn(*shadow_, getContentCenter());
    if (showShadow_) addChild(shadow_, kShadowZOrder);
}
