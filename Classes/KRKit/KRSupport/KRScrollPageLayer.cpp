/*
 * Slides a row of equal pages along one axis and settles on one of them. Dragging moves the
 * container freely, with damping past the first and last page; the release picks a page from
 * position and speed, and moveToPage animates to it. page_ holds the page aimed at, so it changes
 * when a slide starts. Changes of size, style or page count go through layOut, which places the
 * container again.
 */
#include "KRKit/KRSupport/KRScrollPageLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;

namespace korvane {
namespace {

constexpr std::string_view kReporting = "checkingScroll";
constexpr float kReportInterval = 1.0f / 30;
constexpr int kPageAnimationTag = 10;
constexpr float kPageAnimationSeconds = 0.7f;
constexpr float kFlickSpeed = 350;

} // namespace

KRScrollPageLayer* KRScrollPageLayer::create() {
    return create(winSize());
}

KRScrollPageLayer* KRScrollPageLayer::create(Size boundSize) {
    return create(boundSize, boundSize);
}

KRScrollPageLayer* KRScrollPageLayer::create(Size boundSize, Size pageSize, int numberOfPages) {
    return engine::create<KRScrollPageLayer>(&KRScrollPageLayer::init, boundSize, pageSize, numberOfPages);
}

bool KRScrollPageLayer::init(Size boundSize, Size pageSize, int numberOfPages) {
    initBound(boundSize);
    pageSize_ = pageSize;
    setNumberOfPage(numberOfPages);
    return true;
}

void KRScrollPageLayer::setBoundSize(Size size) {
    KRBoundedLayer::setBoundSize(size);
    layOut();
}

void KRScrollPageLayer::setStyle(KRScrollPageLayerStyle style) {
    style_ = style;
    layOut();
}

void KRScrollPageLayer::setPageSize(Size size) {
    pageSize_ = size;
    layOut();
}

void KRScrollPageLayer::setNumberOfPage(int count) {
    numberOfPages_ = std::max(count, 0);
    // Has to precede layOut, which places the container by page_: with page 4 shown, a cut to 3
    // pages makes it page 2.
    page_ = clampPage(page_);
    layOut();
}

void KRScrollPageLayer::setBouncesRate(float rate) {
    bouncesRate_ = std::clamp(rate, 0.0f, 1.0f);
}

void KRScrollPageLayer::layOut() {
    Size size = pageSize_;
    size.*axis().extent *= static_cast<float>(numberOfPages_);
    container_->setContentSize(size);
    // During a drag the content stays under the finger; onTouchEnded settles it on a page later.
    if (!drag_.dragging) setPage(page_);
}

void KRScrollPageLayer::scrollToPage(int page, bool animated) {
    page_ = clampPage(page);
    if (animated) {
        moveToPage(page_);
        return;
    }
    // A slide still running would carry the container away from the position set next.
    container_->stopActionByTag(kPageAnimationTag);
    container_->setPosition(positionForPage(page_));
    reportScroll();
}

void KRScrollPageLayer::moveToPage(int page) {
    page = clampPage(page);
    if (delegate_) delegate_->scrollPageLayerWillMoveToPage(this, page);
    // Moves add up: one that is still running would carry the container past this page.
    container_->stopActionByTag(kPageAnimationTag);
    auto* slide = ease(Easing::ExponentialOut, moveTo(kPageAnimationSeconds, positionForPage(page)));
    container_->runAction(sequence(slide, call([this, page] { didMoveToPage(page); })), kPageAnimationTag);
    page_ = page;
    if (delegate_) schedule(kReporting, kReportInterval, [this](float) { checkingScroll(); });
}

void KRScrollPageLayer::didMoveToPage(int page) {
    if (delegate_) delegate_->scrollPageLayerDidMoveToPage(this, page);
}

// The outer max matters with no pages: the upper limit is then -1, and the result is still 0.
int KRScrollPageLayer::clampPage(int page) const {
    return std::max(std::min(page, numberOfPages_ - 1), 0);
}

float KRScrollPageLayer::shownExtent() const {
    return std::min(axis().of(getBoundSize()), axis().of(pageSize_));
}

// Centres the page in the bound. With a bound of 400 and pages of 300, page 0 lies at 50 and page
// 2 at 50 - 600 = -550.
Point KRScrollPageLayer::positionForPage(int page) const {
    const float extent = axis().of(pageSize_);
    return axis().offset((axis().of(getBoundSize()) - extent) / 2 - static_cast<float>(clampPage(page)) * extent);
}

// The page changes half a shown extent past each resting place. With bound and pages of 320,
// offset -150 gives -10 and so page 0, while -170 gives 10, which truncates to 0 and becomes page
// 1. The early return keeps offsets beyond the last page from counting further.
int KRScrollPageLayer::pageForPosition(Point position) const {
    const float extent = axis().of(pageSize_);
    if (numberOfPages_ == 0 || extent <= 0) return 0;
    const float offset = axis().of(position);
    if (offset <= offsetForPage(numberOfPages_ - 1)) return numberOfPages_ - 1;
    const float pastFirstPage = offsetForPage(0) - shownExtent() / 2 - offset;
    return pastFirstPage < 0 ? 0 : static_cast<int>(pastFirstPage / extent) + 1;
}

bool KRScrollPageLayer::onTouchBegan(const Touch& touch) {
    return scrollEnabled_ && beginDrag(touch);
}

void KRScrollPageLayer::onTouchMoved(const Touch& touch) {
    if (!scrollEnabled_ || numberOfPages_ == 0) return;
    if (!std::exchange(drag_.dragging, true) && delegate_) delegate_->scrollPageLayerWillBeginDragging(this);
    drag_.moveTo(touch.location);
    // Drops the other axis and keeps the damped distance, from which onTouchEnded takes its
    // velocity.
    drag_.distance = axis().offset(dampedDistance());
    container_->setPosition(container_->getPosition() + drag_.distance);
    reportScroll();
}

// Measures the overshoot as it would be after the move, at the edge the finger heads for, so moves
// back into range keep their full length. With 320 shown and a rate of 0.8, a move of 20 that ends
// 160 past the edge is scaled by 160 / 320 to 10; one ending more than 256 past it is dropped.
float KRScrollPageLayer::dampedDistance() const {
    const float distance = axis().of(drag_.distance);
    const float offset = axis().of(container_->getPosition()) + distance;
    const float overshoot = distance > 0 ? offset - offsetForPage(0) : offsetForPage(numberOfPages_ - 1) - offset;
    if (overshoot <= 0) return distance;
    const float shown = shownExtent();
    if (overshoot > bouncesRate_ * shown) return 0;
    return distance * std::min(bouncesRate_, (shown - overshoot) / shown);
}

void KRScrollPageLayer::onTouchEnded(const Touch&) {
    drag_.dragging = false;
    const float seconds = drag_.secondsOfLastMove();
    const float velocity = seconds != 0 ? axis().of(drag_.distance) / seconds : 0;
    if (delegate_) delegate_->scrollPageLayerDidEndDragging(this);

    const int nearest = pageForPosition(container_->getPosition());
    container_->stopAllActions();
    unschedule(kReporting);
    // A flick turns the page only if the container already lies off the nearest page in the
    // flick's direction. With page 1 at -320, offset -350 and velocity -500 lead to page 2. At
    // -290 the same flick settles on page 1, so a drag past halfway does not skip a page.
    const float beyond = axis().of(container_->getPosition()) - offsetForPage(nearest);
    if (beyond < 0 && velocity <= -kFlickSpeed)
        moveToPage(nearest + 1);
    else if (beyond > 0 && velocity >= kFlickSpeed)
        moveToPage(nearest - 1);
    else
        moveToPage(nearest);
}

void KRScrollPageLayer::reportScroll() {
    if (delegate_) delegate_->scrollPageLayerDidScroll(this);
}

void KRScrollPageLayer::checkingScroll() {
    // The tag disappears when the slide ends or is stopped, and that ends the reports.
    if (container_->getActionByTag(kPageAnimationTag))
        reportScroll();
    else
        unschedule(kReporting);
}

} // namespace korvane
