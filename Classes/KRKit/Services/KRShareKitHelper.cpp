/*
 * Writes the outcome of a share to the log and does nothing more, with the platform as its plain
 * number and any failure text after it.
 */
#include "KRKit/Services/KRShareKitHelper.h"

#include "engine/core/Log.h"

namespace korvane {

void KRShareKitCallback::didShare(KRShareKitPlatform platform) {
    engine::log("KRShareKitCallback::didShare: %d", static_cast<int>(platform));
}

void KRShareKitCallback::didShareFailed(KRShareKitPlatform platform, const KRText& message) {
    engine::log("KRShareKitCallback::didShareFailed: %d, errMsg: %s", static_cast<int>(platform),
                message.str().c_str());
}

} // namespace korvane
