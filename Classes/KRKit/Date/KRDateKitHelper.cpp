#include "KRKit/Date/KRDateKitHelper.h"

#include "BuildSettings.h"
#include "KRKit/Json/KRJSON.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace korvane {
namespace {

constexpr int kTimeoutSeconds = 20;

} // namespace

KRDateKitHelper* KRDateKitHelper::sharedDateKitHelper() {
    static auto* helper = new KRDateKitHelper({settings::kKRDateServerTimeUrl1, settings::kKRDateServerTimeUrl2,
                                               settings::kKRDateServerTimeUrl3, settings::kKRDateServerTimeUrl4});
    return helper;
}

void KRDateKitHelper::requestServerTime(float /*timeout*/) {
    if (isLoading_) return;
    isLoading_ = true;
    isSwapped_ = KRRandomHelper::randomIntBetween(0, 101) > 80;
    connectServer(0);
}

KRDate* KRDateKitHelper::parseDate(const char* text) {
    const auto* reply = dynamic_cast<Dictionary*>(KRJSON().objectWithString(text));
    const auto* milliseconds = reply ? reply->get<KRNumber>("servertimestamp") : nullptr;
    if (!milliseconds) return nullptr;
    const double seconds = milliseconds->doubleValue() / 1000;
    return KRDate::fitsCalendar(seconds) ? KRDate::createWithSecondsSince1970(seconds) : nullptr;
}

void KRDateKitHelper::connectServer(std::size_t turn) {
    while (turn < servers_.size() && serverAt(turn).empty()) ++turn;
    if (turn == servers_.size()) {
        finish(nullptr);
        return;
    }

    HttpClient& client = HttpClient::shared();
    client.setConnectTimeout(kTimeoutSeconds);
    client.setReadTimeout(kTimeoutSeconds);
    client.get(serverAt(turn), [self = RefPtr(this), turn](const HttpResponse& response) {
        self->requestServerTimeCompleted(turn, response);
    });
}

void KRDateKitHelper::requestServerTimeCompleted(std::size_t turn, const HttpResponse& response) {
    if (KRDate* date = response.succeeded() ? parseDate(response.body.c_str()) : nullptr) {
        finish(date);
    } else {
        connectServer(turn + 1);
    }
}

void KRDateKitHelper::finish(KRDate* date) {
    isLoading_ = false;
    NotificationCenter::shared().post(
        date ? kNotificationKRDateKitDidLoadServerTime : kNotificationKRDateKitLoadServerTimeFailed, date);
}

} // namespace korvane
