#pragma once

#include "KRKit/Java/KRJniHelper.h"

inline const char* KRKitVersion() {
    return "KRKit 1.3.1";
}

namespace korvane {

/// What the game asks of the app around it. Texts are never null, and empty when the Java half does not answer.
class KRGameCommon {
public:
    static engine::String* getAppName() { return KRJniGetAppName(); }
    static engine::String* getAppVersion() { return KRJniGetAppVersion(); }
    static engine::String* getPackageName() { return KRJniGetAppPackageName(); }
    /// The app's page in the store.
    static engine::String* getAppUrl();
    static int getCurrentChannel() { return KRJniGetCurrentChannel(); }
    static bool isTraditionalChineseLanguage() { return KRJniIsTraditionalChineseLanguage(); }
    static bool isRunOniPad() { return false; }

    static void showMoreGamesPage() { KRJniShowMoreGamesPage(); }
    static void openRateUrl() { KRJniOpenRateUrl(); }
    static void openGDPRUrl(const KRText& url) { KRJniOpenGDPRUrl(url); }
    static void sendConsentResult() { KRJniSendConsentResult(); }
    /// Opens a mail to the support address; always true.
    static bool showGameSupport();
    static void showAlert(const KRText& title, const KRText& message, const KRText& button) {
        KRJniShowAlert(title, message, button);
    }
    static void shareGame(const KRText& title, const KRText& text, const engine::Object* image, const KRText& link);
    static void gameExit();

    /// This platform has neither a rating prompt of its own nor a photo album.
    static void openSystermRate() {}
    static void saveImageToAlbumAsync(const engine::Object* /*image*/, bool) {}
};

} // namespace korvane
