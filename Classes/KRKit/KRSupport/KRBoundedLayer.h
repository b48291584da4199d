#pragma once

#include "KRKit/KRSupport/KRDrag.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// What the kit's scrolling views share: a frame of fixed size, the bound, through which a larger movable node, the
/// container, is seen. Children that are added to the layer go into the container.
class KRBoundedLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -100;

    engine::Size getBoundSize() const { return boundSize_; }
    /// A side of 0 or less becomes 1.
    virtual void setBoundSize(engine::Size size);
    /// The bound in the world.
    engine::Rect getViewRect() const;

    /// Its position is the scroll offset.
    engine::Node* getContainer() const { return container_; }

    using Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    /// Adds a node that does not scroll, but is clipped with the rest.
    void addChildToBound(engine::Node* child);
    void addChildToBound(engine::Node* child, int zOrder);
    void addChildToBound(engine::Node* child, int zOrder, int tag);

    /// Off by default. A layer that does not clip claims touches anywhere on the screen.
    bool getClipToBounds() const { return clipToBounds_; }
    void setClipToBounds(bool clip) { clipToBounds_ = clip; }

    bool getSwallowTouch() const { return isSwallowingTouches(); }
    void setSwallowTouch(bool swallow);

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

protected:
    KRBoundedLayer();

    /// Takes the size as it is, and starts to take touches.
    void initBound(engine::Size boundSize);
    /// Starts to follow a touch, unless the clip hides the place.
    bool beginDrag(const engine::Touch& touch);
    static engine::Size withPositiveSides(engine::Size size);

    engine::RefPtr<engine::Node> container_;
    KRDrag drag_;

private:
    /// Narrows the scissor to the bound. False, with the scissor as it was, when nothing of the layer would show.
    bool beforeDraw(engine::Renderer& renderer, const engine::Affine& parentToWorld);
    void afterDraw(engine::Renderer& renderer) const;

    engine::Size boundSize_;
    bool clipToBounds_ = false;
    /// That of an enclosing view, while this one is drawn.
    std::optional<engine::Rect> outerScissor_;
};

} // namespace korvane
