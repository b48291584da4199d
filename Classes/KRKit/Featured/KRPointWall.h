#pragma once

#include "KRKit/Archive/KRCoding.h"
#include "engine/core/Values.h"

namespace korvane {

inline constexpr const char* kPointWallSuffix = "KRPointWallSuffix";
/// Points for each dollar of a promoted app's price.
inline constexpr float kPointWallRate = 30;

/// With the array of units.
inline constexpr const char* kNotificationDidReceivePointUnitsFromWall = "kNotificationDidReceivePointUnitsFromWall";
/// With the points, as a KRNumber.
inline constexpr const char* kNotificationDidReceivePointsFromWall = "kNotificationDidReceivePointsFromWall";

/// The offer wall that a grant comes from.
enum class KRAdPlatform { Featured = 0 };

/// A promoted app, and the points that installing it earns. Any of its texts may be null.
class KRPointWallUnit : public KRCoding {
public:
    using String = engine::String;

    static KRPointWallUnit* create() { return engine::make<KRPointWallUnit>(); }

    String* getAppID() const { return appID_; }
    void setAppID(String* id) { appID_ = id; }
    String* getAppBundleID() const { return bundleID_; }
    void setAppBundleID(String* id) { bundleID_ = id; }
    String* getAppUrlScheme() const { return urlScheme_; }
    void setAppUrlScheme(String* scheme) { urlScheme_ = scheme; }
    String* getAppNameEn() const { return nameEn_; }
    void setAppNameEn(String* name) { nameEn_ = name; }
    String* getAppNameZh() const { return nameZh_; }
    void setAppNameZh(String* name) { nameZh_ = name; }
    String* getAppDescriptionEn() const { return descriptionEn_; }
    void setAppDescriptionEn(String* text) { descriptionEn_ = text; }
    String* getAppDescriptionZh() const { return descriptionZh_; }
    void setAppDescriptionZh(String* text) { descriptionZh_ = text; }
    String* getIconUrl() const { return iconUrl_; }
    void setIconUrl(String* url) { iconUrl_ = url; }
    float getPoints() const { return points_; }
    void setPoints(float points) { points_ = points; }

    void encodeWithCoder(KRCoder* coder) const override;
    void initWithCoder(const KRCoder* coder) override;

private:
    using Text = engine::RefPtr<String>;
    static const std::pair<const char*, Text KRPointWallUnit::*> kTextFields[8];

    Text appID_, bundleID_, urlScheme_, nameEn_, nameZh_, descriptionEn_, descriptionZh_, iconUrl_;
    float points_ = 0;
};

/// Turns points into the player's coins, and says so.
class KRPointWallHandler {
public:
    /// Grants the points of those items that are KRPointWallUnits.
    static void didRecievePoint(engine::Array* units, KRAdPlatform platform);
    static void didRecievePoints(int points, KRAdPlatform platform);
};

/// The empty text for null.
inline std::string textOf(const engine::String* text) {
    return text ? text->str() : std::string();
}

} // namespace korvane
