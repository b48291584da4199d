#include "KRKit/Featured/KRPointWall.h"

#include "KRKit/Archive/KRCoder.h"
#include "KRKit/KRGameDelegate.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Services/KRGameCommon.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace korvane {
namespace {

void grant(int coins) {
    KRGameDelegate::current().addCoin(coins);
    KRUmengHelper::bonus(static_cast<float>(coins), KRUmengBonusType::PointWall);
    if (coins <= 0) return;

    const std::string gap = byLanguage(" ", {{KRLanguageType::Chinese, ""}, {KRLanguageType::TraditionalChinese, ""}});
    const std::string message =
        localizedText("EarnPointMessage") + gap + std::to_string(coins) + gap + localizedText(kPointWallSuffix);
    KRGameCommon::showAlert(localizedText("Congratulations"), message, localizedText("OK"));
    KRUmengHelper::event("BonusCoin", {{"BonusCoin", "FreeCoins"}}, coins);
}

} // namespace

const std::pair<const char*, KRPointWallUnit::Text KRPointWallUnit::*> KRPointWallUnit::kTextFields[] = {
    {"appID", &KRPointWallUnit::appID_},
    {"appBundleID", &KRPointWallUnit::bundleID_},
    {"appUrlScheme", &KRPointWallUnit::urlScheme_},
    {"appNameEn", &KRPointWallUnit::nameEn_},
    {"appNameZh", &KRPointWallUnit::nameZh_},
    {"appDescriptionEn", &KRPointWallUnit::descriptionEn_},
    {"appDescriptionZh", &KRPointWallUnit::descriptionZh_},
    {"iconUrl", &KRPointWallUnit::iconUrl_}};

void KRPointWallUnit::encodeWithCoder(KRCoder* coder) const {
    for (const auto& [key, field] : kTextFields) coder->encodeStringForKey(this->*field, key);
    coder->encodeFloatForKey(points_, "points");
}

void KRPointWallUnit::initWithCoder(const KRCoder* coder) {
    for (const auto& [key, field] : kTextFields) this->*field = coder->decodeStringForKey(key);
    points_ = coder->decodeFloatForKey("points");
}

void KRPointWallHandler::didRecievePoint(Array* units, KRAdPlatform) {
    int sum = 0;
    for (const Object* item : *units) {
        if (const auto* unit = dynamic_cast<const KRPointWallUnit*>(item))
            sum = saturatedInt(static_cast<float>(sum) + unit->getPoints());
    }
    grant(sum);
    NotificationCenter::shared().post(kNotificationDidReceivePointUnitsFromWall, units);
}

void KRPointWallHandler::didRecievePoints(int points, KRAdPlatform) {
    if (points < 1) return;
    grant(points);
    NotificationCenter::shared().post(kNotificationDidReceivePointsFromWall, KRNumber::create(points));
}

} // namespace korvane
