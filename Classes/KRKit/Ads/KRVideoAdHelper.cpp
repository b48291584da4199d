/*
 * Hands video requests to the Java half and sends its events back into the game through the
 * notification centre. Each callback posts its own notification with the platform's number, and a
 * completed video is also counted in the analytics.
 */
#include "KRKit/Ads/KRVideoAdHelper.h"

#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace korvane {
namespace {

void post(const char* name, KRVideoAdsPlatform platform) {
    NotificationCenter::shared().post(name, Number::create(static_cast<int>(platform)));
}

const char* analyticsName(KRVideoAdsPlatform platform) {
    switch (platform) {
        case KRVideoAdsPlatform::AdmobMediation:
            return "AdmobMediation";
        case KRVideoAdsPlatform::Admob:
            return "Admob";
        case KRVideoAdsPlatform::Facebook:
            return "Facebook";
    }
    // Reached by a value outside the enum, such as a 4 cast to it. The analytics event then goes
    // out without a platform name.
    return nullptr;
}

} // namespace

void KRVideoAdHelper::initVideoAds(const KRVideoAdPriority* priority) {
    static bool started = false;
    // The flag is set before the call goes out. A later call is ignored even if it brings another
    // priority.
    if (!std::exchange(started, true)) KRJniInitVideoAds(priority);
}

void KRVideoAdHelper::prepareVideos() {
    KRJniPrepareVideos();
}

bool KRVideoAdHelper::isVideoAdAvailable() {
    return KRJniIsVideoAdAvailable();
}

bool KRVideoAdHelper::showVideoAd() {
    return KRJniShowVideoAd();
}

void KRVideoAdCallback::videoAdsDidCache(KRVideoAdsPlatform platform) {
    post(kNotificationVideoAdsDidCache, platform);
}

void KRVideoAdCallback::videoAdsDidShow(KRVideoAdsPlatform platform) {
    post(kNotificationVideoAdsDidShow, platform);
}

void KRVideoAdCallback::videoAdsDidDismiss(KRVideoAdsPlatform platform) {
    post(kNotificationVideoAdsDidDismiss, platform);
}

void KRVideoAdCallback::videoAdsCompleted(KRVideoAdsPlatform platform) {
    post(kNotificationVideoAdsCompleted, platform);
    auto* attributes = Dictionary::create();
    if (const char* name = analyticsName(platform)) attributes->setString("Completed", name);
    KRUmengHelper::event("VideoCompleted", attributes);
}

} // namespace korvane
