#pragma once

#include <array>
#include <string>

#include "KRKit/Date/KRDate.h"

namespace engine {
struct HttpResponse;
}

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

private:
    const std::string& serverAt(std::size_t turn) const { return servers_[isSwapped_ && turn < 2 ? 1 - turn : turn]; }
    void connectServer(std::size_t turn);
    void requestServerTimeCompleted(std::size_t turn, const engine::HttpResponse& response);
    void finish(KRDate* date);

    Servers servers_;
    bool isLoading_ = false;
    bool isSwapped_ = false;
};

} // namespace korvane
