/*
 * Makes a layer that keeps its children in an inner container and can clip drawing and the start
 * of drags to a bound size. addChild sends children to the container, while addChildToBound puts
 * them on the layer itself. For drawing, beforeDraw narrows the renderer's scissor and afterDraw
 * puts the outer one back, so bounded layers can be nested.
 */
#include "KRKit/KRSupport/KRBoundedLayer.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace korvane {

KRBoundedLayer::KRBoundedLayer() : container_(Node::create()) {
    Layer::addChild(container_, 0, kNoTag);
    setAnchorPoint({0, 0});
    setIgnoreAnchorForPosition(false);
}

void KRBoundedLayer::initBound(Size boundSize) {
    boundSize_ = boundSize;
    Layer::setContentSize(boundSize);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

Size KRBoundedLayer::withPositiveSides(Size size) {
    // A side of 0 or less becomes 1: 0 by 50 gives 1 by 50.
    return {size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1};
}

void KRBoundedLayer::setBoundSize(Size size) {
    boundSize_ = withPositiveSides(size);
    Layer::setContentSize(boundSize_);
}

Rect KRBoundedLayer::getViewRect() const {
    return nodeToWorld().apply(Rect({}, boundSize_));
}

void KRBoundedLayer::addChild(Node* child, int zOrder, int tag) {
    // The container itself must go on the layer, or it would become its own child.
    if (child == container_)
        addChildToBound(child, zOrder, tag);
    else
        container_->addChild(child, zOrder, tag);
}

void KRBoundedLayer::addChildToBound(Node* child) {
    if (child) addChildToBound(child, child->getZOrder());
}

void KRBoundedLayer::addChildToBound(Node* child, int zOrder) {
    if (child) addChildToBound(child, zOrder, child->getTag());
}

void KRBoundedLayer::addChildToBound(Node* child, int zOrder, int tag) {
    Layer::addChild(child, zOrder, tag);
}

void KRBoundedLayer::setSwallowTouch(bool swallow) {
    if (swallow == getSwallowTouch()) return;
    setSwallowsTouches(swallow);
    if (!isTouchEnabled()) return;
    // Switching touch off and on renews the registration, so that it picks up the new flag.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

bool KRBoundedLayer::beginDrag(const Touch& touch) {
    if (clipToBounds_ && !Rect({}, boundSize_).contains(convertToNodeSpace(touch.location))) return false;
    drag_.begin(touch.location);
    return true;
}

void KRBoundedLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // On false the scissor was left alone, so afterDraw has nothing to put back.
    if (!beforeDraw(renderer, parentToWorld)) return;
    Layer::visit(renderer, parentToWorld);
    afterDraw(renderer);
}

bool KRBoundedLayer::beforeDraw(Renderer& renderer, const Affine& parentToWorld) {
    if (!clipToBounds_) return true;
    outerScissor_ = renderer.getScissor();
    const Rect view = (parentToWorld * nodeToParent()).apply(Rect({}, boundSize_));
    if (outerScissor_ && !outerScissor_->intersects(view)) return false;
    // The clip can only shrink: an outer range of 0 to 100 and a view of 50 to 150 leave 50 to
    // 100.
    renderer.setScissor(outerScissor_ ? outerScissor_->intersection(view) : view);
    return true;
}

void KRBoundedLayer::afterDraw(Renderer& renderer) const {
    if (clipToBounds_) renderer.setScissor(outerScissor_);
}

} // namespace korvane
