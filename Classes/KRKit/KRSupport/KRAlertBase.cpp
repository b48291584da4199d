/*
 * Runs a modal dialog through showing, resting and dismissing. An animated move starts three
 * independent things: a fade of the shadow, a movement of the content node, and a timer on the
 * dialog that calls didShow or didDismiss. showing_ or dismissing_ stays set until then and blocks
 * further requests. Without an animation the end is reached within the same call. pushAlert and
 * popAlert pair two such moves, and the pushed dialog retains the one it replaced.
 */
#include "KRKit/KRSupport/KRAlertBase.h"

#include "KRKit/KRGameDelegate.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/core/KeepAlive.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;
using enum KRAlertAnimation;

namespace {

constexpr int kMenuZ = 10;
// How far a drop rebounds above the middle, and how far a vertical exit first moves the opposite
// way.
constexpr float kBounce = 40;

/// Seconds.
struct Timing {
    float shadow;
    // When didShow or didDismiss is called. Nothing waits for the movement itself, so this must
    // not be shorter.
    float whole;
};

bool isAnimated(KRAlertAnimation animation) {
    // Relies on the animated values being consecutive, 1 to 6; 0 and 7 both give false.
    return animation >= Pop && animation <= Bottom;
}

bool isSideways(KRAlertAnimation animation) {
    return animation == Left || animation == Right;
}

Timing showTiming(KRAlertAnimation animation) {
    // Matches the steps in prepareEntrance: 0.25 + 0.15 + 0.15 for a drop, 0.1 + 0.25 + 0.15 for a
    // slide. A pop moves for only 0.4.
    if (animation == Drop) return {0.55f, 0.55f};
    return {animation == Pop ? 0.5f : 0.4f, 0.5f};
}

Timing dismissTiming(KRAlertAnimation animation) {
    // In makeExit a pop takes 0.2 + 0.1, a sideways exit 0.1 + 0.25 + 0.15 and a downward one 0.15
    // + 0.28.
    return animation == Pop ? Timing{0.3f, 0.3f} : Timing{0.4f, 0.5f};
}

/// The small step, towards its own side of the screen, by which a slide winds up and overshoots.
Point slideStep(KRAlertAnimation animation) {
    const float length = resNumber({{kResSmallPhone, 15}, {kResSmallTablet, 30}});
    if (isSideways(animation)) return {animation == Left ? -length : length, 0};
    return {0, animation == Bottom ? -length : length};
}

} // namespace

bool KRAlertBase::init() {
    setTouchPriority(alertTouchPriority());
    setTouchEnabled(true);

    shadow_ = ColorLayer::create({0, 0, 0, 0});
    addChild(shadow_);

    contentNode_ = Node::create();
    contentNode_->setAnchorPoint(kAnchorCenter);
    contentNode_->setPosition(winSize().center());
    // Lets the fade of a Pop exit reach the background and the buttons.
    contentNode_->setCascadeOpacityEnabled(true);
    addChild(contentNode_);

    background_ = getBGSprite();
    if (background_) {
        const Size size = background_->getContentSize();
        contentNode_->setContentSize({size.width * background_->getScaleX(), size.height * background_->getScaleY()});
        background_->setPosition(contentNode_->getContentCenter());
        contentNode_->addChild(background_);
    }

    menu_ = Menu::create();
    menu_->setPosition({0, 0});
    // One below the dialog's own, since the dialog takes every touch it is offered and the buttons
    // must get theirs first.
    menu_->setTouchPriority(alertTouchPriority() - 1);
    contentNode_->addChild(menu_, kMenuZ);
    return true;
}

void KRAlertBase::showInNode(Node* parent, KRAlertAnimation animation) {
    if (parent && !isAnimating()) startShowAnimation(parent, animation);
}

void KRAlertBase::startShowAnimation(Node* parent, KRAlertAnimation animation) {
    // Set before the delegate hears of it, so that a show or dismiss requested from the callback
    // is ignored.
    showing_ = true;
    menu_->setEnabled(false);
    if (delegate_) delegate_->alertBaseBeginShow(this);

    // The fraction is cut off: 0.7 gives 178.
    const auto darkness = static_cast<std::uint8_t>(alertShadowOpacity() * 255);
    if (isAnimated(animation)) {
        if (animation == Drop) KRGameDelegate::current().playEffect(KRSound::AlertShow);
        // These two start from full transparency; the slides fade from whatever opacity the shadow
        // has.
        if (animation == Pop || animation == Drop) shadow_->setOpacity(0);
        const Timing timing = showTiming(animation);
        fadeShadow(timing.shadow, darkness);
        contentNode_->runAction(prepareEntrance(animation));
        runAction(after(timing.whole, [this] { didShow(); }));
    } else {
        shadow_->setOpacity(darkness);
    }
    setPosition({0, 0});
    if (!getParent()) parent->addChild(this, alertZorder(), alertTag());
    // Comes after addChild, so that the delegate finds the dialog with its parent.
    if (!isAnimated(animation)) didShow();
}

void KRAlertBase::didShow() {
    // Cleared before the delegate is told, so that it can dismiss the dialog from the callback.
    showing_ = false;
    menu_->setEnabled(true);
    if (delegate_) delegate_->alertBaseDidShow(this);
}

void KRAlertBase::dismiss(KRAlertAnimation animation) {
    if (isAnimating()) return;
    dismissing_ = true;
    menu_->setEnabled(false);
    if (delegate_) delegate_->alertBaseBeginDismiss(this);
    if (!isAnimated(animation)) {
        didDismiss();
        return;
    }
    const Timing timing = dismissTiming(animation);
    fadeShadow(timing.shadow, 0);
    contentNode_->runAction(makeExit(animation));
    runAction(after(timing.whole, [this] { didDismiss(); }));
}

void KRAlertBase::didDismiss() {
    // Overrides and their callers go on using the dialog, which may have had no owner but its parent.
    keepUntilFrameEnds(this);
    removeFromParent(!pushBack_);
    // dismissing_ is still set here, so a request from the callback to show this same dialog is
    // ignored.
    if (delegate_) delegate_->alertBaseDidDismiss(this);
    dismissing_ = false;
    menu_->setEnabled(true);
}

void KRAlertBase::pushAlert(KRAlertBase* other) {
    if (isAnimating() || !other || !getParent()) return;
    // Has to be set before the dismissal, whose end reads it.
    pushBack_ = true;
    dismiss(Left);
    other->setParentAlert(this);
    // The slide out has only begun, so this dialog still has its parent to hand on.
    other->showInNode(getParent(), Right);
}

void KRAlertBase::popAlert() {
    if (isAnimating()) return;
    if (parentAlert_) {
        // Cleared so that the next dismissal of the returning dialog cleans it up.
        parentAlert_->setPushBack(false);
        parentAlert_->showInNode(getParent(), Left);
    }
    dismiss(Right);
}

void KRAlertBase::fadeShadow(float seconds, std::uint8_t opacity) {
    // An earlier fade still running would work against the new one.
    shadow_->stopAllActions();
    shadow_->runAction(fadeTo(seconds, opacity));
}

Point KRAlertBase::offScreenPlace(KRAlertAnimation animation) const {
    const Size window = winSize();
    const Point middle = window.center();
    const Point half = contentNode_->getContentCenter();
    switch (animation) {
        case Left:
            // With a window 640 wide and content 400 wide, x is -440 here and 840 on the right.
            // Content without a size gives -640 and 640.
            return {half.x - window.width, middle.y};
        case Right:
            return {window.width + half.x, middle.y};
        case Bottom:
            return {middle.x, -middle.y};
        default:
            return {middle.x, window.height + half.y + topOffset_};
    }
}

Action* KRAlertBase::prepareEntrance(KRAlertAnimation animation) {
    if (animation == Pop) {
        contentNode_->setScale(0);
        return sequence(sineOut(scaleTo(0.2f, 1.1f)), sineIn(scaleTo(0.2f, 1)));
    }
    const Point start = offScreenPlace(animation);
    const Point middle = winSize().center();
    // Set now, as the moves run from wherever the node stands.
    contentNode_->setPosition(start);
    if (animation == Drop) {
        return sequence(sineIn(moveTo(0.25f, middle)), sineInOut(moveTo(0.15f, middle + Point{0, kBounce})),
                        sineOut(moveTo(0.15f, middle)));
    }
    const Point step = slideStep(animation);
    // From the left the step is negative: the content first backs further left, then passes the
    // middle by as much to the right, and settles.
    return sequence(moveTo(0.1f, start + step), sineInOut(moveTo(0.25f, middle - step)),
                    ease(isSideways(animation) ? Easing::Linear : Easing::SineInOut, moveTo(0.15f, middle)));
}

Action* KRAlertBase::makeExit(KRAlertAnimation animation) const {
    if (animation == Pop) return sequence(scaleTo(0.2f, 1.1f), spawn(fadeTo(0.1f, 0), scaleTo(0.1f, 0.8f)));

    const Point middle = winSize().center();
    Point end = offScreenPlace(animation);
    if (!isSideways(animation)) {
        const bool downwards = animation == Bottom;
        return sequence(sineOut(moveTo(0.15f, middle + Point{0, downwards ? kBounce : -kBounce})),
                        sineIn(moveTo(downwards ? 0.28f : 0.25f, end)));
    }
    // Reckoned from the dialog's own content size, not the content node's, so it may differ from
    // where an entrance from the right starts.
    if (animation == Right) end.x = winSize().width + getContentCenter().x;
    const Point step = slideStep(animation);
    // Winds up away from the exit side, runs past the end by one step, and comes back to it.
    return sequence(moveBy(0.1f, -step), sineInOut(moveTo(0.25f, end + step)), moveTo(0.15f, end));
}
