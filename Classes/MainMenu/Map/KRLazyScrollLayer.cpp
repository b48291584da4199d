/*
 * Scrolls a tall map of which only a run of neighbouring pages exists, from first_ to
 * getLastIndex. Pages sit at fixed places in the container, their index times the page height, so
 * loading or dropping some never moves the rest. Dragging and gliding are both clamped to the
 * window's bounds, and running into a bound starts startLazyLoad. That fades in a cover, swaps the
 * pages behind it in loadPages and fades out again, with touch switched off throughout.
 */
#include "MainMenu/Map/KRLazyScrollLayer.h"

#include <algorithm>

#include "Dialogs/Common/Widgets.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/Map/MapPages.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kPagesPerLoad = 5;
constexpr int kMostPages = 7;
constexpr float kCoverFadeSeconds = 0.6f;

/// Pages that come later must still lie under what stands on the map.
enum ZOrder { kPageZ = -1, kEndCloudsZ = 2, kComingSoonZ = 3 };

std::string comingSoonFrame() {
    return localized("MainMenuLayer/comingsoon_{}.png");
}

} // namespace

KRLazyScrollLayer* KRLazyScrollLayer::create(int startIndex, Size viewSize, Size contentSize,
                                             std::vector<std::string> pageFiles) {
    return engine::create<KRLazyScrollLayer>(
        [&](KRLazyScrollLayer& layer) { return layer.init(startIndex, viewSize, contentSize, std::move(pageFiles)); });
}

bool KRLazyScrollLayer::init(int startIndex, Size viewSize, Size contentSize, std::vector<std::string> pageFiles) {
    // Without pages creation fails here, before any index into pageFiles_ is computed.
    if (pageFiles.empty() || !init(viewSize, contentSize)) return false;
    pageFiles_ = std::move(pageFiles);

    const int count = std::min(kPagesPerLoad, pageCount());
    // Puts the start page in the middle where possible. With 20 pages, start 10 gives the window 8
    // to 12; start 19 would give 17 and is clamped to 15, so that five pages still fit.
    first_ = std::clamp(startIndex - kPagesPerLoad / 2, 0, pageCount() - count);
    // With no pages yet, getLastIndex is first_ - 1, so the first page added gets the index
    // first_.
    for (int i = 0; i < count; ++i) addPage(Side::Above)->setTag(first_ + i);
    container_->setPositionY(upperBound());
    addComingSoonIfReached();
    return true;
}

float KRLazyScrollLayer::upperBound() const {
    return -first_ * mapPages::size().height;
}

float KRLazyScrollLayer::lowerBound() const {
    // If the window is shorter than the view, the plain difference would exceed the upper bound
    // and std::clamp would get its limits in the wrong order. With a view of 1000 and one page of
    // 800 it is 200, and the minimum makes it 0.
    return std::min(getBoundSize().height - (getLastIndex() + 1) * mapPages::size().height, upperBound());
}

void KRLazyScrollLayer::onTouchMoved(const Touch& touch) {
    followFinger(touch);
    const float y = container_->getPositionY();
    float& distance = drag_.distance.y;
    if ((y >= upperBound() && distance > 0) || (y <= lowerBound() && distance < 0)) {
        // A positive distance moves the content up and so asks for pages below. The distance is
        // zeroed in the same step, so the container stays at the bound.
        startLazyLoad(std::exchange(distance, 0) > 0 ? Side::Below : Side::Above);
    }
    container_->setPositionY(std::clamp(y + distance, lowerBound(), upperBound()));
    reportScroll();
}

void KRLazyScrollLayer::onTouchEnded(const Touch&) {
    // A touch that never became a drag, or whose drag is already over, ends here.
    if (!drag_.dragging) return;
    releaseFinger();
    const bool decelerate = velocity_.x >= kRestingSpeed || velocity_.y >= kRestingSpeed;
    if (getDelegate()) getDelegate()->scrollLayerDidEndDragging(this, decelerate);
    startDecelerating();
}

void KRLazyScrollLayer::scrollDecelerating(float dt) {
    if (isAtRest()) {
        stopDecelerating();
    } else {
        const float wanted = container_->getPositionY() + velocity_.y * dt;
        const float y = std::clamp(wanted, lowerBound(), upperBound());
        // The clamp changed the position, so the glide has hit a bound: it ends there, and the
        // pages on that side are requested.
        if (y != wanted) {
            startLazyLoad(wanted > y ? Side::Below : Side::Above);
            stopDecelerating();
        }
        container_->setPositionY(y);
        velocity_ = velocity_ * decelerationRateValue();
    }
    reportScroll();
}

Sprite* KRLazyScrollLayer::addPage(Side side) {
    // The index must be worked out before the deque grows, because getLastIndex depends on its
    // size. On the lower side first_ goes down together with the new front page.
    const int index = side == Side::Above ? getLastIndex() + 1 : --first_;
    Page& page = side == Side::Above ? pages_.emplace_back() : pages_.emplace_front();
    page.picture = ui::enlargedPicture(page.art.texture(pageFiles_[index]));
    const Size size = mapPages::size();
    return ui::put(this, page.picture.get(), size.center() + Point{0, index * size.height}, kPageZ);
}

void KRLazyScrollLayer::dropPage(Side side) {
    if (side == Side::Above) {
        pages_.back().picture->removeFromParent();
        pages_.pop_back();
    } else {
        pages_.front().picture->removeFromParent();
        pages_.pop_front();
        // Only a drop at the lower end shifts first_; the remaining pages keep their indexes.
        ++first_;
    }
}

void KRLazyScrollLayer::startLazyLoad(Side side) {
    // Touch being off also means that a load is already running, so a second one cannot start on
    // top of it.
    if (pagesBeyond(side) == 0 || !isTouchEnabled() || !getParent()) return;
    setTouchEnabled(false);

    if (cover_) cover_->removeFromParent();
    cover_ = makeCover(side);
    cover_->setOpacity(0);
    // The cover goes to the parent, so it stays in place on the screen instead of scrolling with
    // the map.
    getParent()->addChild(cover_);
    // The pages change only once the cover is fully opaque, and touch returns only after it has
    // faded out and been hidden.
    cover_->runAction(sequence(fadeIn(kCoverFadeSeconds), call([this, side] { loadPages(side); }),
                               fadeOut(kCoverFadeSeconds), hide(), call([this] { setTouchEnabled(true); })));
}

// Once the window is full, a page at the far end goes before each new one comes. With 5 pages held
// and 5 to load there is room for 2, so the last three additions each drop one, leaving 7: the 5
// new ones and the 2 old ones next to them.
void KRLazyScrollLayer::loadPages(Side side) {
    const int count = std::min(kPagesPerLoad, pagesBeyond(side));
    const int room = kMostPages - static_cast<int>(pages_.size());
    for (int i = 0; i < count; ++i) {
        if (i >= room) dropPage(side == Side::Above ? Side::Below : Side::Above);
        Sprite* page = addPage(side);
        page->setTag(i < room ? i + 1 : i - room + 1);
        if (onPageLoaded_) onPageLoaded_(page);
    }
    addComingSoonIfReached();
}

/// A bank of clouds as wide as the view, solid along its lower edge.
Sprite* KRLazyScrollLayer::makeClouds() {
    Sprite* clouds = ui::enlargedPicture(art_.texture("MainMenuLayer/LoadingCloud.pvr.ccz"));
    // The check avoids dividing by a width of zero.
    if (const float width = clouds->getContentSize().width; width > 0) clouds->setScale(getBoundSize().width / width);
    return clouds;
}

Sprite* KRLazyScrollLayer::makeCover(Side side) {
    const bool above = side == Side::Above;
    Sprite* cover = makeClouds();
    // Lets the caption fade together with the clouds.
    cover->setCascadeOpacityEnabled(true);
    // The half turn brings the solid lower edge of the clouds to the top of the screen.
    cover->setRotation(above ? 180 : 0);
    const Size view = getBoundSize();
    // The distance of the cover's centre from the screen edge. Subtracting 70 pushes part of the
    // solid side off the screen.
    const float inset = cover->getContentSize().height * cover->getScale() / 2 - resNumber(70, 0);
    cover->setPosition({view.width / 2, above ? view.height - inset : inset});

    // Inside a cover turned by 180 degrees, positive x points left on the screen, so the changing
    // sign shifts the caption left in both cases.
    const Point shift{resNumber(15, 20) * (above ? 1 : -1), 0};
    Sprite* caption = ui::put(cover, localized("MainMenuLayer/loading_{}.png"), cover->getContentCenter() + shift);
    caption->setAnchorPoint({0.32f, 0.5f});
    // The caption inherits the cover's scale and rotation. The inverse scale restores its size,
    // and a second half turn makes it upright again.
    caption->setScale(1 / cover->getScale());
    caption->setRotation(cover->getRotation());
    return cover;
}

void KRLazyScrollLayer::addComingSoonIfReached() {
    // Runs after each load but adds the sign only once, when the window first includes the last
    // page. If the picture is missing the pointer stays null, and the next load tries again.
    if (comingSoon_ || pagesBeyond(Side::Above) > 0) return;
    comingSoon_ = Sprite::createWithSpriteFrameName(comingSoonFrame());
    if (!comingSoon_) return;
    ui::put(this, comingSoon_.get(), comingSoonPosition(15), kComingSoonZ);

    const Point top{getBoundSize().width / 2, pageCount() * mapPages::size().height + resNumber(0, 100)};
    Sprite* clouds = ui::put(this, makeClouds(), top, kEndCloudsZ);
    clouds->setAnchorPoint({0.5f, 1});
    // Flipped, the clouds hang from the end of the map with their solid edge upwards.
    clouds->setFlipY(true);
}

Point KRLazyScrollLayer::comingSoonPosition(float spanishShift) const {
    using enum KRLanguageType;
    const float chinese = resNumber(1070, 1675);
    const float height = byLanguage(resNumber(1050, 1710), {{Chinese, chinese}, {TraditionalChinese, chinese}});
    const float shift = byLanguage(0.0f, {{Russian, 10}, {Spanish, spanishShift}});
    // The height is measured from the lower edge of the last page.
    return {getBoundSize().width / 2 + shift, (pageCount() - 1) * mapPages::size().height + height};
}

void KRLazyScrollLayer::refreshLanguageUI() {
    // Before the end of the map has been reached there is no sign to change. If the new picture is
    // not found, the sign keeps its place.
    if (comingSoon_ && comingSoon_->setSpriteFrameName(comingSoonFrame())) {
        comingSoon_->setPosition(comingSoonPosition(0));
    }
}
