#pragma once

#include <array>
#include <string>

#include "KRKit/Date/KRDate.h"

namespace engine {
class HttpClient;
struct HttpResponse;
} // namespace engine

namespace korvane {

/// Its object is the KRDate.
inline constexpr const char* kNotificationKRDateKitDidLoadServerTime = "kNotificationKRDateKitDidLoadServerTime";
inline constexpr const char* kNotificationKRDateKitLoadServerTimeFailed = "kNotificationKRDateKitLoadServerTimeFailed";

/// Asks up to four time servers, one after the other, until one gives the time. Each request ends in exactly one of
/// the two notifications.
class KRDateKitHelper : public engine::Object {
public:
    using Servers = std::array<std::string, 4>;

    /// Asks the servers of the build's settings.
    static KRDateKitHelper* sharedDateKitHelper();
    /// An empty address is passed over.
    explicit KRDateKitHelper(Servers servers) : servers_(std::move(servers)) {}

    /// Does nothing while a request runs. Every server gets 20 seconds, whatever is asked for.
    void requestServerTime(float timeout);
    bool isLoadingServerTime() const { return isLoading_; }

    /// The first two servers change places on about one request in five, to share the load.
    const std::string& getFirstOrderServer() const { return serverAt(0); }
    const std::string& getSecondOrderServer() const { return serverAt(1); }

    /// Null unless the text is a JSON object whose "servertimestamp" is a date in milliseconds.
    static KRDate* parseDate(const char* text);

    /// One request to each server, and its reply. Server 1 is the first-order address, 2 the second-order one, 3 and
    /// 4 the third and fourth. A busy server is not asked again.
    void connectServer1(float timeout) { connectServer(0, timeout); }
    void connectServer2(float timeout) { connectServer(1, timeout); }
    void connectServer3(float timeout) { connectServer(2, timeout); }
    void connectServer4(float timeout) { connectServer(3, timeout); }
    void requestServerTimeCompleted1(engine::HttpClient* client, const engine::HttpResponse* response) {
        requestServerTimeCompleted(0, client, response);
    }
    void requestServerTimeCompleted2(engine::HttpClient* client, const engine::HttpResponse* response) {
        requestServerTimeCompleted(1, client, response);
    }
    void requestServerTimeCompleted3(engine::HttpClient* client, const engine::HttpResponse* response) {
        requestServerTimeCompleted(2, client, response);
    }
    void requestServerTimeCompleted4(engine::HttpClient* client, const engine::HttpResponse* response) {
        requestServerTimeCompleted(3, client, response);
    }

private:
    const std::string& serverAt(std::size_t turn) const { return servers_[order_ == 2 && turn < 2 ? 1 - turn : turn]; }
    void connectServer(std::size_t turn, float timeout);
    void requestServerTimeCompleted(std::size_t turn, engine::HttpClient* client, const engine::HttpResponse* response);
    /// Asks the next server that is neither busy nor without an address; fails when there is none.
    void connectAfter(std::size_t turn);
    void finish(KRDate* date);

    Servers servers_;
    bool isLoading_ = false;
    std::array<bool, 4> isBusy_{};
    /// 2 when the first two servers change places.
    int order_ = 1;
};

} // namespace korvane
