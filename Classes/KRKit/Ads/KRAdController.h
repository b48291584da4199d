#pragma once

#include "engine/core/Geometry.h"

namespace korvane {

inline constexpr const char* kNotificationWillShowBannerAd = "kNotificationWillShowBannerAd";
inline constexpr const char* kNotificationWillDismissBannerAd = "kNotificationWillDismissBannerAd";

/// Where a banner goes. Every value but Bottom leaves it to the Java half.
enum class AdAnimationType { Default = 0, Bottom = 2 };

/// Shows and hides the Java half's banners and interstitials. Nothing is shown to a player who paid to remove ads.
class KRAdController {
public:
    static void initialize();

    /// Whether one was shown.
    static bool showInterstitialAd();

    static void showBannerAd();
    static void showBannerAd(AdAnimationType type);
    static void showBannerAd(AdAnimationType type, float y);
    static void showBannerAd(AdAnimationType type, float x, float y);
    static void showBannerAd(AdAnimationType type, float x, float y, float unused);
    static void showBannerAd(engine::Point position, engine::Point unused);
    static void dismissBannerAd();
    static bool isDisplayingBannerAd();

    /// The part of the banner that covers the design area, in points; 0 without a banner.
    static float getBannerAdHeight();
    /// Where the Java half has put the banner, in pixels of the view.
    static void setBannerAdHeightInternal(float y, float height);

    static void postWillShowBannerAdNotification();
    static void postWillDismissBannerAdNotification();
};

} // namespace korvane
