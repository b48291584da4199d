#pragma once

#include "KRKit/KRSupport/KRBoundedLayer.h"
#include "engine/actions/Action.h"

namespace korvane {

class KRScrollLayer;

enum class KRScrollLayerStyle { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// How soon a fling comes to rest.
enum class KRScrollLayerDecelerationRate { Normal = 0, Fast = 1, Faster = 2, Fastest = 3 };

/// How much of the bound the content may be pulled past an edge.
enum class KRScrollLayerBounces { None = 0, Quarter = 1, Half = 2 };

class KRScrollLayerDelegate {
public:
    virtual ~KRScrollLayerDelegate() = default;

    /// After every move of the container, whatever caused it.
    virtual void scrollLayerDidScroll(KRScrollLayer*) {}
    virtual void scrollLayerWillBeginDragging(KRScrollLayer*) {}
    virtual void scrollLayerDidEndDragging(KRScrollLayer*, bool /*decelerate*/) {}
};

/// A kinetic scroll view. The content follows the finger, runs on after a fling, overshoots an edge against growing
/// resistance, and springs back. Its content size is the container's; offsets run from minOffset up to 0.
class KRScrollLayer : public KRBoundedLayer {
public:
    static KRScrollLayer* create(engine::Size boundSize);
    static KRScrollLayer* create(engine::Size boundSize, engine::Size contentSize);
    virtual bool init(engine::Size boundSize);
    bool init(engine::Size boundSize, engine::Size contentSize);

    void setBoundSize(engine::Size size) override;
    engine::Size getContentSize() const override { return container_->getContentSize(); }
    void setContentSize(engine::Size size) override;
    /// An offset out of range springs back.
    void setContentOffset(engine::Point offset, bool animated);

    /// Not retained.
    KRScrollLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KRScrollLayerDelegate* delegate) { delegate_ = delegate; }
    KRScrollLayerStyle getStyle() const { return style_; }
    void setStyle(KRScrollLayerStyle style) { style_ = style; }
    KRScrollLayerDecelerationRate getDecelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(KRScrollLayerDecelerationRate rate) { decelerationRate_ = rate; }
    KRScrollLayerBounces getBounces() const { return bounces_; }
    void setBounces(KRScrollLayerBounces bounces) { bounces_ = bounces; }
    /// A further cap on the overshoot; negative for none.
    float getMaxBounceDistanceX() const { return x_.maxBounceDistance; }
    float getMaxBounceDistanceY() const { return y_.maxBounceDistance; }
    void setMaxBounceDistanceX(float distance) { x_.maxBounceDistance = distance; }
    void setMaxBounceDistanceY(float distance) { y_.maxBounceDistance = distance; }
    bool getClipTopBounds() const { return getClipToBounds(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    /// Moves the target to a place on one axis only, leaving the other free for the finger or another move. Whatever
    /// else moves the target meanwhile is added on.
    class KRScrollLayerMoveX : public engine::Action {
    public:
        static KRScrollLayerMoveX* create(float duration, engine::Point position) {
            return engine::make<KRScrollLayerMoveX>(duration, position, kAxisX);
        }
        KRScrollLayerMoveX(float duration, engine::Point position, const KRAxis& axis)
            : Action(duration), end_(position), axis_(axis) {}

        void start(engine::Node* target) override;
        void update(float progress) override;

    private:
        engine::Point end_;
        KRAxis axis_;
        engine::Point start_;
        engine::Point delta_;
        engine::Point previous_;
    };
    class KRScrollLayerMoveY : public KRScrollLayerMoveX {
    public:
        static KRScrollLayerMoveY* create(float duration, engine::Point position) {
            return engine::make<KRScrollLayerMoveY>(duration, position);
        }
        KRScrollLayerMoveY(float duration, engine::Point position) : KRScrollLayerMoveX(duration, position, kAxisY) {}
    };

protected:
    /// Points per second: a fling this slow has ended.
    static constexpr float kRestingSpeed = 1;

    /// Called after every move of the container, before the delegate hears of it.
    virtual void containerDidScroll() {}
    /// One step of a fling.
    virtual void scrollDecelerating(float dt);

    /// Tells the delegate when this starts a drag. Leaves the move in drag_.distance, without the axis that is locked.
    void followFinger(const engine::Touch& touch);
    /// Ends the drag: sets velocity_ and stops any spring-back.
    void releaseFinger();
    void startDecelerating();
    void stopDecelerating();
    bool isAtRest() const;
    /// containerDidScroll, then the delegate.
    void reportScroll();

    float minOffsetX() const { return minOffset(x_); }
    float minOffsetY() const { return minOffset(y_); }
    /// What is left of the speed after each step.
    float decelerationRateValue() const;
    bool shouldRelocateX() const { return shouldRelocate(x_); }
    bool shouldRelocateY() const { return shouldRelocate(y_); }
    void relocateContainerX(bool animated) { relocateContainer(x_, animated); }
    void relocateContainerY(bool animated) { relocateContainer(y_, animated); }
    /// Starts the spring-back of each axis that is out of range.
    void checkShouldRelocate() { relocateWhereNeeded(true); }
    /// The end of an animated spring-back.
    void didRelocatedX() { x_.relocating = false; }
    void didRelocatedY() { y_.relocating = false; }

    /// Points per second.
    engine::Point velocity_;

private:
    enum ActionTag { kSpringBackX = 10, kSpringBackY = 11, kOffsetAnimation = 12 };

    struct Axis : KRAxis {
        ActionTag springBackTag;
        float maxBounceDistance = -1;
        bool relocating = false;
        /// The braking beyond an edge, in points per second squared; negative until a fling gets there.
        float edgeDeceleration = 1;
    };

    float offsetOn(const Axis& axis) const { return axis.of(container_->getPosition()); }
    float minOffset(const Axis& axis) const;
    bool isOutOfRange(const Axis& axis) const;
    bool shouldRelocate(const Axis& axis) const { return !axis.relocating && isOutOfRange(axis); }
    float bounceLimit(const Axis& axis) const;
    float cappedBounceLimit(const Axis& axis) const;
    float limitOvershoot(const Axis& axis, float offset, float limit) const;
    float dampedDistance(const Axis& axis) const;
    float draggedOffset(const Axis& axis) const;
    bool brakeBeyondEdge(Axis& axis, float dt);

    void relocateContainer(Axis& axis, bool animated);
    void relocateWhereNeeded(bool animated);
    void stopContainer();
    void reportWhileAnimating();
    void checkRelocateScroll();

    KRScrollLayerDelegate* delegate_ = nullptr;
    KRScrollLayerStyle style_ = KRScrollLayerStyle::Both;
    KRScrollLayerDecelerationRate decelerationRate_ = KRScrollLayerDecelerationRate::Normal;
    KRScrollLayerBounces bounces_ = KRScrollLayerBounces::Quarter;
    Axis x_{kAxisX, kSpringBackX};
    Axis y_{kAxisY, kSpringBackY};
};

} // namespace korvane
