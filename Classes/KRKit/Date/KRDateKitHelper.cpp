/*
 * Asks a list of servers for the time, one after another, until a reply can be read, and announces
 * the outcome by notification. requestServerTime starts the chain, connectAfter picks the next
 * usable turn, connectServer sends the request, and its completion either finishes or moves on.
 * isLoading_ covers the request as a whole, while isBusy_ marks the turns whose reply is still
 * due.
 */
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
    // Created on first use and never deleted.
    static auto* helper = new KRDateKitHelper({settings::kKRDateServerTimeUrl1, settings::kKRDateServerTimeUrl2,
                                               settings::kKRDateServerTimeUrl3, settings::kKRDateServerTimeUrl4});
    return helper;
}

void KRDateKitHelper::requestServerTime(float /*timeout*/) {
    // A call during a running request starts nothing; its caller is served by the notification of
    // that request.
    if (isLoading_) return;
    // Drawn anew for each request, before the first server is contacted.
    order_ = KRRandomHelper::randomIntBetween(0, 101) > 80 ? 2 : 1;
    isLoading_ = true;
    connectAfter(0);
}

KRDate* KRDateKitHelper::parseDate(const char* text) {
    const auto* reply = dynamic_cast<Dictionary*>(KRJSON().objectWithString(text));
    const auto* milliseconds = reply ? reply->get<KRNumber>("servertimestamp") : nullptr;
    if (!milliseconds) return nullptr;
    // The reply counts milliseconds: 1500 becomes 1.5 seconds. Values beyond the calendar's reach
    // are refused like an unreadable reply, so the next server gets its turn.
    const double seconds = milliseconds->doubleValue() / 1000;
    return KRDate::fitsCalendar(seconds) ? KRDate::createWithSecondsSince1970(seconds) : nullptr;
}

void KRDateKitHelper::connectServer(std::size_t turn, float timeout) {
    // Returns without a notification; connectAfter has already passed over such turns before it
    // calls.
    if (isBusy_[turn] || serverAt(turn).empty()) return;
    isBusy_[turn] = true;
    isLoading_ = true;

    HttpClient& client = HttpClient::shared();
    client.setConnectTimeout(static_cast<int>(timeout));
    client.setReadTimeout(static_cast<int>(timeout));
    // The captured RefPtr keeps the helper alive until the reply arrives.
    client.get(serverAt(turn), [self = RefPtr(this), turn, &client](const HttpResponse& response) {
        self->requestServerTimeCompleted(turn, &client, &response);
    });
}

void KRDateKitHelper::connectAfter(std::size_t turn) {
    // An empty address is passed over rather than left waiting, so that every request still ends in a notification.
    while (turn < servers_.size() && (isBusy_[turn] || serverAt(turn).empty())) ++turn;
    if (turn < servers_.size()) {
        connectServer(turn, kTimeoutSeconds);
    } else {
        finish(nullptr);
    }
}

void KRDateKitHelper::requestServerTimeCompleted(std::size_t turn, HttpClient* /*client*/,
                                                 const HttpResponse* response) {
    // Released before any return, or connectAfter would pass over this turn in later requests.
    isBusy_[turn] = false;
    const bool answered = response && response->succeeded();
    // A success that arrives after the request has ended is dropped, so it cannot cause a second
    // notification.
    if (answered && !isLoading_) return;

    if (KRDate* date = answered ? parseDate(response->body.c_str()) : nullptr) {
        finish(date);
    } else if (isLoading_) {
        // A reply that cannot be parsed is treated like a failed connection: after turn 1 the
        // search resumes at turn 2.
        connectAfter(turn + 1);
    }
}

void KRDateKitHelper::finish(KRDate* date) {
    // Cleared before the post, so that an observer can start a new request from within its
    // handler.
    isLoading_ = false;
    NotificationCenter::shared().post(
        date ? kNotificationKRDateKitDidLoadServerTime : kNotificationKRDateKitLoadServerTimeFailed, date);
}

} // namespace korvane
