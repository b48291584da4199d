#include "KRKit/Java/KRJniHelper.h"

#include "BuildSettings.h"
#include "KRKit/Ads/KRVideoAdPriority.h"
#include "KRKit/KRGameDelegate.h"
#include "KRKit/Language/Localized.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/View.h"

using namespace engine;

namespace korvane {
namespace {

constexpr const char* kHelper = "com/pellory/tarnwick/KRJniHelper";
constexpr int kDefaultChannel = 2;

} // namespace

void KRJniInitAds(bool adsRemoved) {
    java::call(kHelper, "initAds", adsRemoved);
}

bool KRJniShowInterstitialAd() {
    return java::call<bool>(kHelper, "showInterstitialAd").value_or(false);
}

void KRJniShowBannerAd() {
    java::call(kHelper, "showBannerAd");
}

void KRJniShowBannerAdOnBottom() {
    java::call(kHelper, "showBannerAdOnBottom");
}

void KRJniShowBannerAdPositionY(float y) {
    java::call(kHelper, "showBannerAd", y);
}

void KRJniDismissBannerAd() {
    java::call(kHelper, "dismissBannerAd");
}

bool KRJniIsDisplayingBannerAd() {
    return java::call<bool>(kHelper, "isDisplayingBannerAd").value_or(false);
}

void KRJniShowYouMiWall() {
    java::call(kHelper, "showYouMiWall");
}

void KRJniPrepareVideos() {
    java::call(kHelper, "prepareVideoAds");
}

bool KRJniIsVideoAdAvailable() {
    return java::call<bool>(kHelper, "isVideoAdAvailable").value_or(false);
}

bool KRJniShowVideoAd() {
    return java::call<bool>(kHelper, "showVideoAd").value_or(false);
}

void KRJniInitIAP() {
    java::call(kHelper, "initIAP");
}

String* KRJniGetAppName() {
    return String::create(java::call<std::string>(kHelper, "getAppName").value_or(""));
}

String* KRJniGetAppVersion() {
    return String::create(java::call<std::string>(kHelper, "getAppVersion").value_or(""));
}

String* KRJniGetAppPackageName() {
    return String::create(java::call<std::string>(kHelper, "getAppPackageName").value_or(""));
}

bool KRJniIsTraditionalChineseLanguage() {
    return java::call<bool>(kHelper, "isTraditionalChineseLanguage").value_or(false);
}

bool KRJniIsInstalledApp(const KRText& appId) {
    return java::call<bool>(kHelper, "isInstalledApp", appId.str()).value_or(false);
}

void KRJniGameExit() {
    java::call(kHelper, "gameExit");
}

void KRJniShowMoreGamesPage() {
    java::call(kHelper, "showMoreGamesPage");
}

void KRJniOpenRateUrl() {
    java::call(kHelper, "openRateUrl");
}

void KRJniOpenGDPRUrl(const KRText& url) {
    java::call(kHelper, "openGDPRUrl", url.str());
}

void KRJniOpenUrl(const KRText& url) {
    java::call(kHelper, "openUrl", url.str());
}

void KRJniOpenAppStore(const KRText& appId) {
    java::call(kHelper, "openAppStore", appId.str());
}

void KRJniSendConsentResult() {
    java::call(kHelper, "sendConsentResult");
}

void KRJniShowAlert(const KRText& title, const KRText& message, const KRText& button) {
    java::call(kHelper, "showAlert", title.str(), message.str(), button.str());
}

void KRJniShowWaitingScreen(const KRText& message) {
    java::call(kHelper, "showWaitingScreen", message.str());
}

void KRJniDismissWaitingScreen() {
    java::call(kHelper, "dismissWaitingScreen");
}

void KRJniDidSaveImageToAlbum(const KRText& message) {
    java::call(kHelper, "didSaveImageToAlbum", message.str());
}

void KRJniSaveImageToAlbumFailed(const KRText& message) {
    java::call(kHelper, "didSaveImageToAlbum", message.str());
}

void KRJniCreateFolderIfNotExist(const KRText& path) {
    java::call(kHelper, "createFolderIfNotExist", path.str());
}

void KRJniDeleteFile(const KRText& path) {
    java::call(kHelper, "deleteFile", path.str());
}

void KRJniShowBannerAdPositionXY(float x, float y) {
    const View& view = View::shared();
    java::call(kHelper, "showBannerAd", x, view.getViewport().minY() + y * view.getScaleY());
}

void KRJniInitVideoAds(const KRVideoAdPriority* priority) {
    if (!priority) priority = KRVideoAdPriority::create(nullptr, nullptr);
    java::call(kHelper, "initVideoAds", priority->getAdmobMediationPriority(), priority->getAdmobMediationPlayTimes(),
               priority->getIsAdmobMediationEnable(), priority->getAdmobPriority(), priority->getAdmobPlayTimes(),
               priority->getIsAdmobEnable(), priority->getFacebookPriority(), priority->getFacebookPlayTimes(),
               priority->getIsFacebookEnable());
}

void KRJniRequestLocalizedPrice() {
    java::call(kHelper, "requestLocalizedPrice", KRGameDelegate::current().getAllProductIds());
}

void KRJniPurchaseProduct(Object* product) {
    if (const auto id = product ? KRGameDelegate::current().getProductId(*product) : std::nullopt) {
        java::call(kHelper, "purchaseProduct", *id);
    } else {
        KRJniReportInvalidProduct(product);
    }
}

void KRJniReportInvalidProduct(Object* product) {
    const std::string message = localizedText("InvalidProduct", "Text/InAppPurchase.plist");
    KRGameDelegate::current().purchaseProductFailed(product, message.c_str(), KRGameDelegate::kInvalidProduct);
}

void KRJniOpenSupportMail() {
    const char* platform = byLanguage(
        "for Android", {{KRLanguageType::Chinese, "Android"}, {KRLanguageType::TraditionalChinese, "Android"}});
    const char* name = KRJniGetAppName()->c_str();
    const char* version = KRJniGetAppVersion()->c_str();
    const std::string subject = format("%s %s V%s %s", name, platform, version, localizedText("Support").c_str());
    java::call(kHelper, "openSupportMail", std::string(settings::kSupportAddress), subject,
               localizedText("SupportMessage"), localizedText("Send"));
}

int KRJniGetCurrentChannel() {
    return java::call<int>(kHelper, "getCurrentChannel").value_or(kDefaultChannel);
}

void KRJniCopyFile(const KRText& source, const KRText& target) {
    if (!source.isNull() && !target.isNull()) java::call(kHelper, "copyFile", source.str(), target.str());
}

bool KRJniKeyedArchiverCopyFile(const KRText& source, const KRText& target) {
    if (source.isNull() || target.isNull()) return false;
    return java::call<bool>(kHelper, "keyedArchiverCopyFile", source.str(), target.str()).value_or(false);
}

} // namespace korvane
