#pragma once

#include "KRKit/Java/KRText.h"

namespace korvane {

class KRVideoAdPriority;

// One function for each static method of the Java class KRJniHelper. When the method is missing or throws, nothing
// happens and the result is false or an empty text.
extern "C" {

void KRJniInitAds(bool adsRemoved);
bool KRJniShowInterstitialAd();
void KRJniShowBannerAd();
void KRJniShowBannerAdOnBottom();
void KRJniShowBannerAdPositionY(float y);
/// `y` is in design points, and reaches the Java half in pixels of the view.
void KRJniShowBannerAdPositionXY(float x, float y);
void KRJniDismissBannerAd();
bool KRJniIsDisplayingBannerAd();
void KRJniShowYouMiWall();

/// Null stands for no preference among the networks.
void KRJniInitVideoAds(const KRVideoAdPriority* priority);
void KRJniPrepareVideos();
bool KRJniIsVideoAdAvailable();
bool KRJniShowVideoAd();

void KRJniInitIAP();
void KRJniRequestLocalizedPrice();
/// A product that cannot be bought is reported as a failed purchase.
void KRJniPurchaseProduct(engine::Object* product);
/// Fails the purchase of a product that the configuration lacks; it may be null.
void KRJniReportInvalidProduct(engine::Object* product);

engine::String* KRJniGetAppName();
engine::String* KRJniGetAppVersion();
engine::String* KRJniGetAppPackageName();
/// 2 when the Java half does not say.
int KRJniGetCurrentChannel();
bool KRJniIsTraditionalChineseLanguage();
bool KRJniIsInstalledApp(const KRText& appId);
void KRJniGameExit();

void KRJniShowMoreGamesPage();
void KRJniOpenRateUrl();
void KRJniOpenGDPRUrl(const KRText& url);
void KRJniOpenUrl(const KRText& url);
void KRJniOpenAppStore(const KRText& appId);
void KRJniOpenSupportMail();
void KRJniSendConsentResult();

void KRJniShowAlert(const KRText& title, const KRText& message, const KRText& button);
void KRJniShowWaitingScreen(const KRText& message);
void KRJniDismissWaitingScreen();
void KRJniDidSaveImageToAlbum(const KRText& message);
void KRJniSaveImageToAlbumFailed(const KRText& message);

void KRJniCreateFolderIfNotExist(const KRText& path);
void KRJniDeleteFile(const KRText& path);
/// Neither copy is attempted when a path is null.
void KRJniCopyFile(const KRText& source, const KRText& target);
bool KRJniKeyedArchiverCopyFile(const KRText& source, const KRText& target);

} // extern "C"

} // namespace korvane
