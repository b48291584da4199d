/*
 * Keeps adUI_ in step with the banner and calls a hook only when it changes, so a repeated
 * notification does not change the layout twice.
 */
#include "KRKit/Ads/KRAdLayer.h"

#include "KRKit/Ads/KRAdController.h"

using namespace engine;

namespace korvane {

bool KRAdLayer::init() {
    adUI_ = false;
    return true;
}

void KRAdLayer::willShowAd(Object*) {
    if (!std::exchange(adUI_, true)) willChangeToAdUI();
}

void KRAdLayer::willDismissAd(Object*) {
    if (std::exchange(adUI_, false)) willChangeToNormalUI();
}

void KRAdLayer::onEnter() {
    Layer::onEnter();
    // A banner that came up before the layer was listening is picked up here.
    if (KRAdController::isDisplayingBannerAd()) willShowAd(nullptr);
    observe(kNotificationWillShowBannerAd, [this](Object* sender) { willShowAd(sender); });
    observe(kNotificationWillDismissBannerAd, [this](Object* sender) { willDismissAd(sender); });
}

void KRAdLayer::onExit() {
    stopObservingAll();
    Layer::onExit();
}

} // namespace korvane
