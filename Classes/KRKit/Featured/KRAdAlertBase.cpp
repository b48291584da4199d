/*
 * Lays out a modal advert over a shadow, fills it for one game at a time and animates it in and
 * out. init() builds the nodes that the other steps use, so it must succeed first; reload() then
 * swaps in a game and its icon, and showInNode() and dismiss() run the animation. Both share
 * showing_ and dismissing_ with the button actions, until didShow() and didDismiss() clear them. A
 * tap on the install item just sets a flag; the page opens in didDismiss(), after the closing
 * animation.
 */
#include "KRKit/Featured/KRAdAlertBase.h"

#include <cfloat>
#include <cmath>

#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/KeepAlive.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;

namespace korvane {
namespace {

constexpr float kLargePhoneScale = 1.6f;
constexpr float kTabletScale = 2.0f;

} // namespace

KRAdAlertBase::~KRAdAlertBase() {
    log("~KRAdAlertBase");
}

bool KRAdAlertBase::init() {
    background_ = getBGSprite();
    if (!background_) return false;
    setTouchPriority(alertTouchPriority());
    setTouchEnabled(true);

    shadow_ = ColorLayer::create({0, 0, 0, 0});
    addChild(shadow_);

    // The art is drawn for the small phone; the larger shapes blow it up, others keep the sprite's own scale.
    const KRResolutionHelper* resolution = KRResolutionHelper::sharedResolutionHelper();
    // Floats between 1 and 2 lie FLT_EPSILON apart, so only 1.6f and its direct neighbours match.
    if (std::abs(resolution->getFitContentScale() - kLargePhoneScale) <= FLT_EPSILON) {
        background_->setScale(kLargePhoneScale);
    } else if (resolution->getResolutionType() == kResTablet) {
        background_->setScale(kTabletScale);
    }
    // Kept because the bounces start from scale 0 and need the resting scale to come back to.
    backgroundScale_ = background_->getScaleX();
    background_->setAnchorPoint({0, 0});
    background_->setPosition({0, 0});
    background_->setCascadeOpacityEnabled(true);

    container_ = Node::create();
    const Size size = background_->getContentSize();
    container_->setContentSize({size.width * background_->getScaleX(), size.height * background_->getScaleY()});
    container_->setAnchorPoint(kAnchorCenter);
    container_->setPosition(winSize().center());
    container_->addChild(background_);
    addChild(container_);

    menu_ = Menu::create();
    // One below the layer's own priority. With the default of INT_MIN + 1 this gives INT_MIN; an
    // override that returned INT_MIN would overflow here.
    menu_->setTouchPriority(alertTouchPriority() - 1);
    menu_->setPosition({0, 0});
    container_->addChild(menu_, Node::kAboveSiblings);
    if (MenuItem* close = getCloseMenuItem()) {
        close->setCallback([this](MenuItem* sender) { closeAction(sender); });
        menu_->addChild(close);
    }
    // No unit is set yet, so a subclass must cope with a null getAdUnit() when it is asked for
    // these pieces now.
    rebuildOffer();
    return true;
}

void KRAdAlertBase::rebuildOffer() {
    menu_->removeChild(installItem_);
    installItem_ = getInstallMenuItem();
    if (installItem_) installItem_->setCallback([this](MenuItem* sender) { installAction(sender); });
    menu_->addChild(installItem_);

    container_->removeChild(description_);
    description_ = getDescriptionNode();
    container_->addChild(description_);
}

void KRAdAlertBase::reload(const KRAdUnit* unit) {
    if (!unit) return;
    // The copy keeps the zeroing below away from the kit's list. The pieces are rebuilt after it,
    // so a subclass that reads getAdUnit() sees the final points and price.
    unit_ = KRAdUnit::create(unit);
    if (!KRAdKitHelper::getShouldReward()) {
        unit_->setPoints(0);
        unit_->setPrice(0);
    }
    rebuildOffer();
    loadIcon();
}

void KRAdAlertBase::loadIcon() {
    showInIconPlace(nullptr);
    const std::string file = unit_->getIconFile()->str();
    if (Texture* saved = TextureCache::shared().tryLoad(file)) {
        showIcon(saved);
        TextureCache::shared().remove(file);
        return;
    }

    const std::string url = textOf(unit_->getIconUrl());
    if (url.empty()) return;
    showInIconPlace(getLoadingIconSprite());
    KRAdKitRequest::send(url, unit_, [self = RefPtr(this)](const auto& request, const auto& response) {
        self->didLoadIcon(request, response);
    });
}

void KRAdAlertBase::didLoadIcon(const KRAdKitRequest& request, const HttpResponse& response) {
    // Each reload() makes a new copy, so a reply for an earlier unit differs by address, even for
    // the same game. The request still holds its unit, so that address cannot have been reused.
    if (request.getUserObject() != unit_.get()) return;
    showInIconPlace(nullptr);
    if (!response.succeeded()) return;

    const std::string file = unit_->getIconFile()->str();
    std::optional<Image> image = decodeImage(response.body, file);
    if (!image) return;
    // Must come before the move below, which gives the image away. The saved file lets a later
    // loadIcon() skip the download.
    savePng(*image, file);
    showIcon(Texture::createWithImage(std::move(*image), file));
}

void KRAdAlertBase::showIcon(Texture* texture) {
    Sprite* icon = Sprite::createWithTexture(texture);
    icon->setScaleX(getIconSize().width / icon->getContentSize().width);
    icon->setScaleY(getIconSize().height / icon->getContentSize().height);
    showInIconPlace(icon);
}

void KRAdAlertBase::showInIconPlace(Sprite* sprite) {
    container_->removeChild(icon_);
    icon_ = sprite;
    if (!sprite) return;
    sprite->setAnchorPoint(kAnchorCenter);
    sprite->setPosition(getIconPosition());
    container_->addChild(sprite);
}

bool KRAdAlertBase::isAnimated() const {
    // Relies on the order of the enum, from Fade as 1 to DoubleBounce as 7.
    return animation_ >= KRAdAlertAnimation::Fade && animation_ <= KRAdAlertAnimation::DoubleBounce;
}

bool KRAdAlertBase::slides() const {
    return animation_ >= KRAdAlertAnimation::FromLeft && animation_ <= KRAdAlertAnimation::FromBottom;
}

/// Where a sliding panel comes from and goes to.
Point KRAdAlertBase::slideEnd() const {
    const Size window = winSize();
    // Ordered like FromLeft to FromBottom, which begin at 3: FromTop is 5, so it takes index 2,
    // and an 800 by 480 window gives (400, 720). Call this only when slides() holds, or the index
    // leaves the table.
    const Point offsets[] = {{-window.width, 0}, {window.width, 0}, {0, window.height}, {0, -window.height}};
    return window.center() + offsets[static_cast<int>(animation_) - static_cast<int>(KRAdAlertAnimation::FromLeft)];
}

void KRAdAlertBase::showInNode(Node* parent) {
    if (!parent || showing_ || dismissing_) return;
    showing_ = true;
    setPosition({0, 0});
    parent->addChild(this, alertZorder(), alertTag());

    const auto shadowOpacity = static_cast<std::uint8_t>(alertShadowOpacity() * 255);
    if (!isAnimated()) {
        shadow_->setOpacity(shadowOpacity);
        didShow();
        return;
    }

    constexpr float kSeconds = 0.5f;
    shadow_->setOpacity(0);
    shadow_->runAction(fadeTo(kSeconds, shadowOpacity));
    // This timer, not the panel's own action, ends the showing state. A bounce settles after 0.4
    // seconds and a double bounce after 0.5, so neither is cut short.
    runAction(after(kSeconds, [this] { didShow(); }));

    const float scale = backgroundScale_;
    if (slides()) {
        container_->setPosition(slideEnd());
        container_->runAction(ease(Easing::ExponentialOut, moveTo(kSeconds, winSize().center())));
    } else if (animation_ == KRAdAlertAnimation::Fade) {
        background_->setOpacity(0);
        background_->runAction(fadeTo(kSeconds, 255));
    } else {
        background_->setScale(0);
        background_->runAction(
            animation_ == KRAdAlertAnimation::Bounce
                ? sequence(sineOut(scaleTo(0.2f, 1.1f * scale)), sineIn(scaleTo(0.2f, scale)))
                : sequence(scaleTo(0.2f, 1.1f * scale), scaleTo(0.15f, 0.9f * scale), scaleTo(0.15f, scale)));
    }
}

void KRAdAlertBase::dismiss() {
    if (showing_ || dismissing_) return;
    dismissing_ = true;
    if (!isAnimated()) {
        didDismiss();
        return;
    }

    // The pop below takes 0.2 and then 0.1 seconds, which matches the 0.3 until didDismiss().
    const float seconds = slides() ? 0.4f : 0.3f;
    shadow_->runAction(fadeTo(seconds, 0));
    runAction(after(seconds, [this] { didDismiss(); }));

    if (slides()) {
        container_->runAction(ease(Easing::ExponentialIn, moveTo(seconds, slideEnd())));
    } else if (animation_ == KRAdAlertAnimation::Fade) {
        background_->runAction(fadeTo(seconds, 0));
    } else {
        background_->runAction(sequence(scaleTo(0.2f, 1.1f * backgroundScale_),
                                        spawn(fadeTo(0.1f, 0), scaleTo(0.1f, 0.8f * backgroundScale_))));
    }
}

void KRAdAlertBase::installAction(Object*) {
    KRGameDelegate::current().playEffect(KRSound::Button);
    // Tests showing_ alone: a tap while the panel closes still sets the flag, dismiss() returns at
    // once, and the pending didDismiss() opens the page.
    if (showing_) return;
    installPressed_ = true;
    dismiss();
}

void KRAdAlertBase::closeAction(Object*) {
    KRGameDelegate::current().playEffect(KRSound::Button);
    // Tests dismissing_ too, so a late close tap cannot cancel an install. The flag is cleared
    // below because the dialog may be shown again after an earlier install.
    if (showing_ || dismissing_) return;
    installPressed_ = false;
    dismiss();
}

void KRAdAlertBase::didDismiss() {
    if (installPressed_ && unit_) {
        KRAdKitHelper::sharedAdKitHelper()->clickedToInstallAdUnit(KRAdType::Featured, unit_);
        if (const std::string link = textOf(unit_->getAppUrl()); !link.empty()) {
            KRJniOpenUrl(link);
        } else {
            KRJniOpenAppStore(textOf(unit_->getAppID()));
        }
    }
    dismissing_ = false;
    // An override goes on using the dialog, which may have had no owner but its parent.
    keepUntilFrameEnds(this);
    removeFromParent();
}

} // namespace korvane
