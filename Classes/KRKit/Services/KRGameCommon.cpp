/*
 * Gathers actions that concern the whole app: the store address is built from the package name,
 * support mail and leaving go through KRJni functions, and sharing is passed to KRShareKitHelper.
 */
#include "KRKit/Services/KRGameCommon.h"

#include "BuildSettings.h"
#include "KRKit/Services/KRShareKitHelper.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace korvane {

String* KRGameCommon::getAppUrl() {
    return String::create(settings::kStoreHost + ("/store/apps/details?id=" + getPackageName()->str()));
}

bool KRGameCommon::showGameSupport() {
    KRJniOpenSupportMail();
    return true;
}

void KRGameCommon::shareGame(const KRText& title, const KRText& text, const Object* image, const KRText& link) {
    KRShareKitHelper::shareContent(title, text, image, link);
}

void KRGameCommon::gameExit() {
    KRJniGameExit();
    Director::shared().end();
}

} // namespace korvane
