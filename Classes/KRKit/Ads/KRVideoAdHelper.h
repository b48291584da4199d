#pragma once

#include "KRKit/Ads/KRVideoAdPriority.h"

namespace korvane {

// The object of each is an engine::Number holding the KRVideoAdsPlatform.
inline constexpr const char* kNotificationVideoAdsDidCache = "kNotificationVideoAdsDidCache";
inline constexpr const char* kNotificationVideoAdsDidShow = "kNotificationVideoAdsDidShow";
inline constexpr const char* kNotificationVideoAdsDidDismiss = "kNotificationVideoAdsDidDismiss";
inline constexpr const char* kNotificationVideoAdsCompleted = "kNotificationVideoAdsCompleted";

/// Asks the Java half for rewarded videos. Their course comes back as the notifications above.
class KRVideoAdHelper {
public:
    /// Only the first call does anything.
    static void initVideoAds(const KRVideoAdPriority* priority);
    static void prepareVideos();
    static bool isVideoAdAvailable();
    /// Whether a video started.
    static bool showVideoAd();
};

/// Turns the Java half's video events into notifications.
class KRVideoAdCallback {
public:
    static void videoAdsDidCache(KRVideoAdsPlatform platform);
    static void videoAdsDidShow(KRVideoAdsPlatform platform);
    static void videoAdsDidDismiss(KRVideoAdsPlatform platform);
    /// Watched to the end: the one event that earns a reward.
    static void videoAdsCompleted(KRVideoAdsPlatform platform);
};

} // namespace korvane
