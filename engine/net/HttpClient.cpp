/*
 * The callback stays in waiting_ under a fresh id, and only the id travels with the request; the
 * reply is posted to the Director, whose step calls deliver.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

HttpClient& HttpClient::shared() {
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::get(std::string url, Callback callback) {
    const std::uint64_t id = ++lastId_;
    waiting_[id] = std::move(callback);

    HttpRequest request = defaults_;
    request.url = std::move(url);
    transport_(request, [this, id](HttpResponse response) {
        Director::shared().post([this, id, response = std::move(response)] { deliver(id, response); });
    });
}

void HttpClient::deliver(std::uint64_t id, HttpResponse response) {
    if (!response.succeeded() && response.error.empty()) response.error = format("HTTP status %d", response.status);
    // The entry leaves the map before its callback runs, so the callback can call get again and
    // isBusy no longer counts this request.
    const auto entry = waiting_.extract(id);
    if (entry && entry.mapped()) entry.mapped()(response);
}

} // namespace engine
