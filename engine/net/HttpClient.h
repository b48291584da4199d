#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    int connectTimeoutSeconds = 30;
    /// For the whole transfer.
    int readTimeoutSeconds = 60;
    std::size_t maxBodySize = 4 << 20;
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// Why it failed; empty after a success.
    std::string error;

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

/// Carries out a request without blocking, and calls `finish` once, at any time and on any thread.
using HttpTransport = std::function<void(const HttpRequest& request, std::function<void(HttpResponse)> finish)>;

/// The transport that reaches the network: http and https only, each request on a thread of its own.
void fetchWithCurl(const HttpRequest& request, std::function<void(HttpResponse)> finish);

/// Asynchronous GET. Use it from the engine's thread; the reply arrives there too, at the start of a later step.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse& response)>;

    static HttpClient& shared();

    /// Both hold for all later requests.
    void setConnectTimeout(int seconds) { defaults_.connectTimeoutSeconds = seconds; }
    void setReadTimeout(int seconds) { defaults_.readTimeoutSeconds = seconds; }
    void setTransport(HttpTransport transport) { transport_ = std::move(transport); }

    /// The callback never leaves the engine's thread, so it may hold a RefPtr to keep its object alive.
    void get(std::string url, Callback callback);
    /// Whether a reply is still to come.
    bool isBusy() const { return !waiting_.empty(); }

private:
    void deliver(std::uint64_t id, HttpResponse response);

    HttpRequest defaults_;
    HttpTransport transport_ = fetchWithCurl;
    std::map<std::uint64_t, Callback> waiting_;
    std::uint64_t lastId_ = 0;
};

} // namespace engine
