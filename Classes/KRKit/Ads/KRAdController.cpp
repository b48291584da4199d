/*
 * Passes show requests to the Java half unless the game's delegate says that ads were removed.
 * That flag is read again on each request, so a purchase made during play counts from the next
 * one. In the other direction, setBannerAdHeightInternal turns the banner's place in pixels into
 * bannerHeight, which getBannerAdHeight hands out only while a banner is displayed.
 */
#include "KRKit/Ads/KRAdController.h"

#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/KRGameDelegate.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/View.h"

using namespace engine;

namespace korvane {
namespace {

float bannerHeight = 0;

bool adsRemoved() {
    return KRGameDelegate::current().getDidRemoveAd();
}

} // namespace

void KRAdController::initialize() {
    KRJniInitAds(adsRemoved());
}

bool KRAdController::showInterstitialAd() {
    return !adsRemoved() && KRJniShowInterstitialAd();
}

void KRAdController::showBannerAd() {
    if (!adsRemoved()) KRJniShowBannerAd();
}

void KRAdController::showBannerAd(AdAnimationType type) {
    if (type != AdAnimationType::Bottom) {
        showBannerAd();
    } else if (!adsRemoved()) {
        KRJniShowBannerAdOnBottom();
    }
}

void KRAdController::showBannerAd(AdAnimationType, float y) {
    if (!adsRemoved()) KRJniShowBannerAdPositionY(y);
}

void KRAdController::showBannerAd(AdAnimationType, float x, float y) {
    if (!adsRemoved()) KRJniShowBannerAdPositionXY(x, y);
}

void KRAdController::showBannerAd(AdAnimationType type, float x, float y, float) {
    showBannerAd(type, x, y);
}

void KRAdController::showBannerAd(Point position, Point) {
    showBannerAd(AdAnimationType::Default, position.x, position.y);
}

void KRAdController::dismissBannerAd() {
    // Not tied to adsRemoved, so a banner that is already up when ads are bought can still be
    // taken down.
    KRJniDismissBannerAd();
}

bool KRAdController::isDisplayingBannerAd() {
    return KRJniIsDisplayingBannerAd();
}

float KRAdController::getBannerAdHeight() {
    return isDisplayingBannerAd() ? bannerHeight : 0;
}

void KRAdController::setBannerAdHeightInternal(float y, float height) {
    const Rect viewport = View::shared().getViewport();
    // Only the part inside the viewport counts. With a viewport from 100 to 1100 and a scale of 2,
    // a banner at 0 with height 150 keeps 50 pixels, which is 25 points; one wholly outside gives
    // 0.
    if (y < viewport.minY()) {
        height = std::max(height - (viewport.minY() - y), 0.f);
    } else if (y + height > viewport.maxY()) {
        height = std::max(viewport.maxY() - y, 0.f);
    }
    const float scale = View::shared().getScaleY();
    bannerHeight = scale != 0 ? height / scale : height;
}

void KRAdController::postWillShowBannerAdNotification() {
    NotificationCenter::shared().post(kNotificationWillShowBannerAd);
}

void KRAdController::postWillDismissBannerAdNotification() {
    NotificationCenter::shared().post(kNotificationWillDismissBannerAd);
}

} // namespace korvane
