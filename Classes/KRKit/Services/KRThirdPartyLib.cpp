/*
 * Passes each start-up call on to the service concerned; of the three, the purchase start alone
 * guards against repeats, with a flag set before the Java call.
 */
#include "KRKit/Services/KRThirdPartyLib.h"

#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/Java/KRJniHelper.h"
#include "KRKit/Services/KRShareKitHelper.h"

namespace korvane {

void KRThirdPartyLib::initIAP() {
    static bool started = false;
    if (!std::exchange(started, true)) KRJniInitIAP();
}

void KRThirdPartyLib::initKRAdKit() {
    KRAdKitHelper::sharedAdKitHelper()->prepareFeatureGames();
    KRAdKitHelper::checkReward();
}

void KRThirdPartyLib::initKRShareKit() {
    KRShareKitHelper::initShareKit();
}

} // namespace korvane
