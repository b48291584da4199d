#pragma once

#include "KRKit/Featured/KRPointWall.h"

namespace korvane {

/// Any value but Featured stands for an offer wall.
enum class KRAdType { Featured = 0, PointWall = 1 };

/// The family that an app belongs to; those of this game's own are promoted first.
using KRAdAppType = int;
inline constexpr KRAdAppType kAppType = 1;

/// A moment, in whole seconds since 1970.
class KRAdDate : public KRCoding {
public:
    /// Now.
    static KRAdDate* create() { return engine::make<KRAdDate>(); }
    KRAdDate();

    int getSeconds() const { return seconds_; }
    /// Since 1970 when the other date is null.
    int secondsSinceDate(const KRAdDate* other) const;

    void encodeWithCoder(KRCoder* coder) const override;
    void initWithCoder(const KRCoder* coder) override;

private:
    int seconds_;
};

/// One game of the featured list.
class KRAdUnit : public KRPointWallUnit {
public:
    static KRAdUnit* create() { return engine::make<KRAdUnit>(); }
    /// From an entry of the server's list, in which only strings count.
    static KRAdUnit* create(const engine::Dictionary* entry);
    /// A copy, without the descriptions.
    static KRAdUnit* create(const KRAdUnit* other);

    int getIconVersion() const { return iconVersion_; }
    void setIconVersion(int version) { iconVersion_ = version; }
    String* getAppUrl() const { return appUrl_; }
    void setAppUrl(String* url) { appUrl_ = url; }
    float getPrice() const { return price_; }
    void setPrice(float price) { price_ = price; }
    KRAdType getAdType() const { return adType_; }
    void setAdType(KRAdType type) { adType_ = type; }
    String* getPublisherID() const { return publisherID_; }
    void setPublisherID(String* id) { publisherID_ = id; }
    KRAdAppType getAppType() const { return appType_; }
    void setAppType(KRAdAppType type) { appType_ = type; }
    bool getIsNew() const { return isNew_; }
    void setIsNew(bool isNew) { isNew_ = isNew; }
    bool getIsOnlyChinese() const { return isOnlyChinese_; }
    void setIsOnlyChinese(bool only) { isOnlyChinese_ = only; }
    /// Whether it is shown however often it has been before.
    bool getForceDisplay() const { return forceDisplay_; }
    void setForceDisplay(bool force) { forceDisplay_ = force; }

    bool isInstalled() const;
    /// Where its icon is kept; makes the folder.
    String* getIconFile() const;

    void encodeWithCoder(KRCoder* coder) const override;
    void initWithCoder(const KRCoder* coder) override;

private:
    int iconVersion_ = 1;
    engine::RefPtr<String> appUrl_;
    float price_ = 0;
    KRAdType adType_ = KRAdType::Featured;
    engine::RefPtr<String> publisherID_;
    KRAdAppType appType_ = 0;
    bool isNew_ = false;
    bool isOnlyChinese_ = false;
    bool forceDisplay_ = false;
};

} // namespace korvane
