#include "KRKit/Featured/KRAdUnit.h"

#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Java/KRJniHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

using namespace engine;

namespace korvane {
namespace {

constexpr float kMaxPrice = 10;

} // namespace

KRAdDate::KRAdDate() : seconds_(saturatedInt(Clock::now())) {}

int KRAdDate::secondsSinceDate(const KRAdDate* other) const {
    return saturatedInt(static_cast<double>(seconds_) - (other ? other->seconds_ : 0));
}

void KRAdDate::encodeWithCoder(KRCoder* coder) const {
    coder->encodeIntForKey(seconds_, "seconds");
}

void KRAdDate::initWithCoder(const KRCoder* coder) {
    seconds_ = coder->decodeIntForKey("seconds", saturatedInt(Clock::now()));
}

KRAdUnit* KRAdUnit::create(const Dictionary* entry) {
    const auto text = [entry](const char* key) { return entry->get<String>(key); };
    const auto number = [entry](const char* key) { return entry->valueForKey(key)->intValue(); };

    KRAdUnit* unit = create();
    unit->setAppID(text("AppID"));
    unit->setAppBundleID(text("BundleID"));
    unit->setAppNameEn(text("Name"));
    unit->setAppNameZh(text("NameZh"));
    unit->setIconUrl(text("IconUrl"));
    unit->setAppUrlScheme(text("UrlScheme"));
    unit->iconVersion_ = number("IconVersion");
    unit->appUrl_ = text("AppUrl");
    unit->publisherID_ = text("PublisherID");
    unit->appType_ = number("AppType");
    unit->isNew_ = number("IsNew") == 1;
    unit->isOnlyChinese_ = number("IsOnlyChinese") == 1;
    unit->forceDisplay_ = number("ForceDisplay") == 1;

    // A negative price would take coins away, and "nan" could never be saved.
    const float price = entry->valueForKey("Price")->floatValue();
    unit->price_ = price > 0 ? std::min(price, kMaxPrice) : 0;
    unit->setPoints(unit->price_ * kPointWallRate);
    return unit;
}

KRAdUnit* KRAdUnit::create(const KRAdUnit* other) {
    KRCoder* fields = KRCoder::create();
    other->encodeWithCoder(fields);

    KRAdUnit* unit = create();
    unit->initWithCoder(fields);
    unit->setAppDescriptionEn(nullptr);
    unit->setAppDescriptionZh(nullptr);
    return unit;
}

bool KRAdUnit::isInstalled() const {
    return KRJniIsInstalledApp(textOf(getAppID()));
}

String* KRAdUnit::getIconFile() const {
    const std::string folder = FileSystem::shared().getWritablePath() + "KRAdKit";
    KRJniCreateFolderIfNotExist(folder);
    return String::create(format("%s/%s_%d.png", folder.c_str(), textOf(getAppID()).c_str(), iconVersion_));
}

void KRAdUnit::encodeWithCoder(KRCoder* coder) const {
    KRPointWallUnit::encodeWithCoder(coder);
    coder->encodeIntForKey(iconVersion_, "iconVersion");
    coder->encodeStringForKey(appUrl_, "appUrl");
    coder->encodeFloatForKey(price_, "price");
    coder->encodeIntForKey(static_cast<int>(adType_), "adType");
    coder->encodeStringForKey(publisherID_, "publisherID");
    coder->encodeIntForKey(appType_, "appType");
    coder->encodeBoolForKey(isNew_, "isNew");
    coder->encodeBoolForKey(isOnlyChinese_, "isOnlyChinese");
    coder->encodeBoolForKey(forceDisplay_, "forceDisplay");
}

void KRAdUnit::initWithCoder(const KRCoder* coder) {
    KRPointWallUnit::initWithCoder(coder);
    iconVersion_ = coder->decodeIntForKey("iconVersion", 1);
    appUrl_ = coder->decodeStringForKey("appUrl");
    price_ = coder->decodeFloatForKey("price");
    adType_ = static_cast<KRAdType>(coder->decodeIntForKey("adType"));
    publisherID_ = coder->decodeStringForKey("publisherID");
    appType_ = coder->decodeIntForKey("appType");
    isNew_ = coder->decodeBoolForKey("isNew");
    isOnlyChinese_ = coder->decodeBoolForKey("isOnlyChinese", isOnlyChinese_);
    forceDisplay_ = coder->decodeBoolForKey("forceDisplay", forceDisplay_);
}

} // namespace korvane
