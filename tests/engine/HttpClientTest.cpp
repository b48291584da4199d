/*
 * Drives the shared HTTP client against a local server, and once with a transport that answers at
 * once. Responses reach their callback on the thread that made the request, during a later step of
 * the Director and not inside get.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace {

HttpResponse fetch(const std::string& url) {
    HttpResponse result;
    // The callback writes to a local by reference, so the requests must be finished before this
    // function returns.
    HttpClient::shared().get(url, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        result = response;
    });
    test::finishHttpRequests();
    return result;
}

TEST(HttpClient, FollowsARedirectAndDeliversEveryByte) {
    test::LoopbackServer server;
    const std::string bytes("a\0\xff", 3);
    server.reply("/icon", bytes);
    server.replyRaw("/old", "HTTP/1.1 302 Found\r\nLocation: /icon\r\nConnection: close\r\n\r\n");

    const HttpResponse response = fetch(server.url("/old"));
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_EQ(response.body, bytes);
}

TEST(HttpClient, AnythingButAWholeSuccessIsAFailureWithAReason) {
    test::LoopbackServer server;
    server.reply("/error", "sorry", 500);
    // One byte more than a request accepts by default.
    server.reply("/huge", std::string(HttpRequest().maxBodySize + 1, 'x'));
    server.replyRaw("/garbage", "\x01\x02 nonsense");
    // Promises ten bytes and sends three, so a status of 200 alone must not count as success.
    server.replyRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
    server.stall("/slow");
    // Without a short limit the stalled path would hold up the test.
    HttpClient::shared().setReadTimeout(1);

    for (const char* path : {"/error", "/huge", "/garbage", "/cut", "/slow", "/unknown"}) {
        const HttpResponse response = fetch(server.url(path));
        EXPECT_FALSE(response.succeeded()) << path;
        EXPECT_NE(response.error, "") << path;
    }
    EXPECT_EQ(fetch("file:///etc/passwd").body, "");
}

TEST(HttpClient, AnInstantAnswerStillWaitsForTheNextStep) {
    // Finishes within the call itself, the earliest possible answer, and returns the URL as the
    // body.
    HttpClient::shared().setTransport([](const HttpRequest& request, auto finish) { finish({200, request.url}); });
    std::string body;
    HttpClient::shared().get("echo", [&](const HttpResponse& response) { body = response.body; });
    EXPECT_EQ(body, "");
    Director::shared().step();
    EXPECT_EQ(body, "echo");
}

} // namespace
