#include "KRKit/Java/KRJniShareKitHelper.h"

#include "engine/java/JavaBridge.h"

using namespace engine;

namespace korvane {
namespace {

constexpr const char* kHelper = "com/pellory/tarnwick/KRJniShareKitHelper";

bool isSharing = false;

} // namespace

void KRShareKitInit() {
    java::call(kHelper, "initShareKit");
}

void KRShareKitSharePlatform(int platform, const KRText& title, const KRText& text, const Object*, const KRText& link) {
    if (std::exchange(isSharing, true)) return;
    const std::string imagePath;
    java::call(kHelper, "shareContent", platform, title.str(), text.str(), imagePath, link.str());
}

void KRShareKitShare(const KRText& title, const KRText& text, const Object* image, const KRText& link) {
    KRShareKitSharePlatform(0, title, text, image, link);
}

void KRShareKitDidShowShareUI() {
    isSharing = false;
}

} // namespace korvane
