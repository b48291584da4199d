/*
 * Moves a container inside a bound by finger, fling and animation. A touch drags it with damping
 * past the edges; the release turns the last move into velocity_, which scheduled steps then use
 * up. An axis that ends out of range gets a spring-back action of its own, and its relocating flag
 * keeps a second one from starting. Those flags must be cleared whenever the container's actions
 * are stopped. While actions run, a second scheduled callback passes the movement on to the
 * delegate.
 */
#include "KRKit/KRSupport/KRScrollLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace korvane {
namespace {

constexpr std::string_view kDecelerating = "scrollDecelerating";
constexpr std::string_view kReporting = "checkRelocateScroll";

constexpr float kShortestMoveSeconds = 0.01f;
constexpr float kLeastEdgeDeceleration = 10'000;
constexpr float kSpringBackBelowSpeed = 60;
constexpr float kSpringBackSeconds = 0.8f;
constexpr float kOffsetAnimationSpeed = 400;
constexpr float kOffsetAnimationEaseRate = 3.2f;

/// The part of the bound that the content may overshoot, and the most of the finger's way that it follows there.
float bounceShare(KRScrollLayerBounces bounces) {
    if (bounces == KRScrollLayerBounces::None) return 0;
    return bounces == KRScrollLayerBounces::Quarter ? 0.25f : 0.5f;
}

} // namespace

KRScrollLayer* KRScrollLayer::create(Size boundSize) {
    return create(boundSize, boundSize);
}

KRScrollLayer* KRScrollLayer::create(Size boundSize, Size contentSize) {
    return engine::create<KRScrollLayer>([&](KRScrollLayer& layer) { return layer.init(boundSize, contentSize); });
}

bool KRScrollLayer::init(Size boundSize) {
    return init(boundSize, boundSize);
}

bool KRScrollLayer::init(Size boundSize, Size contentSize) {
    initBound(boundSize);
    container_->setContentSize(contentSize);
    return true;
}

void KRScrollLayer::setBoundSize(Size size) {
    KRBoundedLayer::setBoundSize(size);
    relocateWhereNeeded(false);
}

void KRScrollLayer::setContentSize(Size size) {
    container_->setContentSize(withPositiveSides(size));
    relocateWhereNeeded(false);
}

void KRScrollLayer::setContentOffset(Point offset, bool animated) {
    // Clears the relocating flags as well, so the range check after the move can start a new
    // spring-back.
    stopContainer();
    if (animated) {
        const Point way = offset - container_->getPosition();
        // The longer way sets the time: 200 points across and 80 up take 200 / 400 = 0.5 seconds.
        const float seconds = std::max(std::abs(way.x), std::abs(way.y)) / kOffsetAnimationSpeed;
        container_->runAction(sequence(ease(Easing::Out, moveTo(seconds, offset), kOffsetAnimationEaseRate),
                                       call([this] { checkShouldRelocate(); })),
                              kOffsetAnimation);
        reportWhileAnimating();
        return;
    }
    unschedule(kReporting);
    container_->setPosition(offset);
    checkShouldRelocate();
    reportScroll();
}

bool KRScrollLayer::onTouchBegan(const Touch& touch) {
    if (style_ == KRScrollLayerStyle::None || !beginDrag(touch)) return false;
    stopDecelerating();
    container_->stopActionByTag(kOffsetAnimation);
    // A fling caught beyond an edge has just lost the steps that would bring it back. A touch that
    // never becomes a drag does nothing on release, so the spring-back has to start here.
    checkShouldRelocate();
    return true;
}

void KRScrollLayer::onTouchMoved(const Touch& touch) {
    followFinger(touch);
    // Both axes are damped from the position before the move. The damped distance is stored
    // because releaseFinger derives the velocity from it.
    drag_.distance = {dampedDistance(x_), dampedDistance(y_)};
    container_->setPosition({draggedOffset(x_), draggedOffset(y_)});
    reportScroll();
}

void KRScrollLayer::onTouchEnded(const Touch&) {
    if (!drag_.dragging) return;
    releaseFinger();
    const bool decelerate = std::abs(velocity_.x) >= kRestingSpeed || std::abs(velocity_.y) >= kRestingSpeed;
    if (delegate_) delegate_->scrollLayerDidEndDragging(this, decelerate);
    // Runs even at zero velocity: the first step is what sends content released beyond an edge
    // back.
    startDecelerating();
}

void KRScrollLayer::followFinger(const Touch& touch) {
    if (!std::exchange(drag_.dragging, true) && delegate_) delegate_->scrollLayerWillBeginDragging(this);
    drag_.moveTo(touch.location);
    if (style_ == KRScrollLayerStyle::Horizontal) drag_.distance.y = 0;
    if (style_ == KRScrollLayerStyle::Vertical) drag_.distance.x = 0;
}

void KRScrollLayer::releaseFinger() {
    drag_.dragging = false;
    // The floor of 0.01 seconds prevents division by zero: 5 points in no measured time count as
    // 500 points per second.
    velocity_ = drag_.distance / std::max(drag_.secondsOfLastMove(), kShortestMoveSeconds);
    // The fling takes over from here. Stopping the spring-back also clears its flag, so braking
    // can start a fresh one later.
    if (x_.relocating || y_.relocating) stopContainer();
}

// Content no larger than the bound does not follow the finger, and a pull back into range is not
// damped. With a bound of 400 and Quarter, the limit is 100: at offset 80 the ratio is (100 - 80)
// / 100 / 2 = 0.1, so 10 points of finger give 1. At offset 0 the ratio of 0.5 is cut to the share
// of 0.25.
float KRScrollLayer::dampedDistance(const Axis& axis) const {
    if (minOffset(axis) >= 0) return 0;
    const float offset = offsetOn(axis);
    const float distance = axis.of(drag_.distance);
    const bool pullsPastEdge = (offset >= 0 && distance > 0) || (offset <= minOffset(axis) && distance < 0);
    if (!pullsPastEdge) return distance;

    const float limit = bounceLimit(axis);
    if (limit <= 0) return 0;
    const float overshoot = offset >= 0 ? offset : minOffset(axis) - offset;
    float ratio = std::max(limit - overshoot, 0.0f) / limit;
    if (bounces_ == KRScrollLayerBounces::Quarter) ratio /= 2;
    if (axis.maxBounceDistance >= 0) ratio = std::min(ratio, axis.maxBounceDistance / axis.of(getBoundSize()));
    return distance * std::min(ratio, bounceShare(bounces_));
}

// Damping looks at the offset before the move, so one move that starts in range can cross the edge
// in full. With None, offset -5 and a distance of 20 would give 15, and the limit of 0 holds it at
// the edge. A negative maxBounceDistance leaves the result uncapped here.
float KRScrollLayer::draggedOffset(const Axis& axis) const {
    const float offset = offsetOn(axis) + axis.of(drag_.distance);
    const float limit = bounces_ == KRScrollLayerBounces::None ? 0 : axis.maxBounceDistance;
    return limit < 0 ? offset : limitOvershoot(axis, offset, limit);
}

void KRScrollLayer::startDecelerating() {
    // Negative marks the braking as not yet worked out, so each fling computes it from its own
    // speed at the edge.
    x_.edgeDeceleration = y_.edgeDeceleration = -1;
    schedule(kDecelerating, 0, [this](float dt) { scrollDecelerating(dt); });
}

void KRScrollLayer::stopDecelerating() {
    unschedule(kDecelerating);
}

bool KRScrollLayer::isAtRest() const {
    return std::abs(velocity_.x) <= kRestingSpeed && std::abs(velocity_.y) <= kRestingSpeed;
}

void KRScrollLayer::scrollDecelerating(float dt) {
    // Braking comes first because it may zero the velocity, which the rest check must see. A
    // braked axis is then spared the ordinary slowing below.
    const bool brakedX = brakeBeyondEdge(x_, dt);
    const bool brakedY = brakeBeyondEdge(y_, dt);
    if (isAtRest()) {
        stopDecelerating();
    } else {
        const Point next = container_->getPosition() + velocity_ * dt;
        container_->setPosition(
            {limitOvershoot(x_, next.x, cappedBounceLimit(x_)), limitOvershoot(y_, next.y, cappedBounceLimit(y_))});
        // The rate applies once per step whatever dt is: at Normal, 1000 points per second become
        // 950, then 902.5.
        if (!brakedX) velocity_.x *= decelerationRateValue();
        if (!brakedY) velocity_.y *= decelerationRateValue();
    }
    reportScroll();
}

// Uses v² / (2 * room), the constant braking that stops within the room left. At 2000 points per
// second with 100 points of room that is 20,000; at 1000 it would be 5000 and is raised to 10,000.
// It is fixed once per fling. Without room it stays negative, the speed becomes 0 and the
// spring-back starts at once.
bool KRScrollLayer::brakeBeyondEdge(Axis& axis, float dt) {
    if (!isOutOfRange(axis)) return false;
    float& velocity = velocity_.*axis.coordinate;
    if (axis.edgeDeceleration < 0) {
        const float offset = offsetOn(axis);
        const float room = cappedBounceLimit(axis) - (offset < minOffset(axis) ? minOffset(axis) - offset : offset);
        if (room > 0) axis.edgeDeceleration = std::max(velocity * velocity / (2 * room), kLeastEdgeDeceleration);
    }
    const float speed = axis.edgeDeceleration > 0 ? std::abs(velocity) - axis.edgeDeceleration * dt : 0;
    velocity = speed > kSpringBackBelowSpeed ? std::copysign(speed, velocity) : 0;
    // Reached again in later steps while the other axis still runs; the relocating flag makes
    // those calls do nothing.
    if (velocity == 0) relocateContainer(axis, true);
    return true;
}

float KRScrollLayer::decelerationRateValue() const {
    using enum KRScrollLayerDecelerationRate;
    switch (decelerationRate_) {
        case Fast:
            return 0.9f;
        case Faster:
            return 0.8f;
        case Fastest:
            return 0.65f;
        default:
            return 0.95f;
    }
}

// Negative when the content is larger: a bound of 400 and content of 1000 give -600.
float KRScrollLayer::minOffset(const Axis& axis) const {
    return axis.of(getBoundSize()) - axis.of(getContentSize());
}

bool KRScrollLayer::isOutOfRange(const Axis& axis) const {
    // Content smaller than the bound has a positive minOffset; the cap at 0 leaves 0 as its one
    // resting place.
    return offsetOn(axis) > 0 || offsetOn(axis) < std::min(minOffset(axis), 0.0f);
}

float KRScrollLayer::bounceLimit(const Axis& axis) const {
    return axis.of(getBoundSize()) * bounceShare(bounces_);
}

float KRScrollLayer::cappedBounceLimit(const Axis& axis) const {
    return axis.maxBounceDistance < 0 ? bounceLimit(axis) : std::min(bounceLimit(axis), axis.maxBounceDistance);
}

// With a minOffset of -600 and a limit of 100, -750 becomes -700 and 130 becomes 100.
float KRScrollLayer::limitOvershoot(const Axis& axis, float offset, float limit) const {
    return offset < 0 ? std::max(offset, minOffset(axis) - limit) : std::min(offset, limit);
}

void KRScrollLayer::relocateContainer(Axis& axis, bool animated) {
    if (axis.relocating) return;
    Point target = container_->getPosition();
    // std::clamp needs a lower bound that is not above the upper one, hence the min for content
    // smaller than the bound.
    target.*axis.coordinate = std::clamp(offsetOn(axis), std::min(minOffset(axis), 0.0f), 0.0f);
    if (!animated) {
        container_->setPosition(target);
        reportScroll();
        return;
    }
    const bool isX = &axis == &x_;
    Action* move = isX ? static_cast<Action*>(KRScrollLayerMoveX::create(kSpringBackSeconds, target))
                       : KRScrollLayerMoveY::create(kSpringBackSeconds, target);
    axis.relocating = true;
    container_->runAction(
        sequence(ease(Easing::ExponentialOut, move), call([this, isX] { isX ? didRelocatedX() : didRelocatedY(); })),
        axis.springBackTag);
    reportWhileAnimating();
}

void KRScrollLayer::KRScrollLayerMoveX::start(Node* target) {
    Action::start(target);
    start_ = previous_ = target->getPosition();
    delta_ = end_ - start_;
}

// Shifts the start by whatever else moved the node since the last update. On a way from 100 to 0,
// if a finger adds 10 before half progress, the start becomes 110 and the result 110 - 50 = 60.
void KRScrollLayer::KRScrollLayerMoveX::update(float progress) {
    Node& node = *getTarget();
    const Point current = node.getPosition();
    start_ += current - previous_;
    Point moved = current;
    moved.*axis_.coordinate = axis_.of(start_ + delta_ * progress);
    node.setPosition(moved);
    previous_ = moved;
}

void KRScrollLayer::relocateWhereNeeded(bool animated) {
    for (Axis* axis : {&x_, &y_}) {
        if (shouldRelocate(*axis)) relocateContainer(*axis, animated);
    }
}

void KRScrollLayer::stopContainer() {
    container_->stopAllActions();
    // Stopped sequences never reach the call that clears these flags, and a flag left set would
    // block later spring-backs on its axis.
    x_.relocating = y_.relocating = false;
}

void KRScrollLayer::reportScroll() {
    containerDidScroll();
    if (delegate_) delegate_->scrollLayerDidScroll(this);
}

void KRScrollLayer::reportWhileAnimating() {
    schedule(kReporting, 0, [this](float) { checkRelocateScroll(); });
}

void KRScrollLayer::checkRelocateScroll() {
    // Reports before checking, so the last position of a finished move is still passed on.
    reportScroll();
    if (!x_.relocating && !y_.relocating && !container_->getActionByTag(kOffsetAnimation)) unschedule(kReporting);
}

} // namespace korvane
