/*
 * Serves canned HTTP replies on the loopback address from a thread of its own. Tests set replies
 * by path while the thread accepts one connection at a time, notes the path asked for and sends
 * the bytes set for it. The replies and the noted paths are shared between the threads under one
 * mutex.
 */
#include "tests/support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace test {
namespace {

std::string httpMessage(int status, const std::string& body) {
    return engine::format("HTTP/1.1 %d Test\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n", status, body.size()) +
           body;
}

std::string readRequestPath(int connection) {
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) head += byte;
    // For "GET /time HTTP/1.1" the path starts at 4 and the next space is at 9, which gives
    // "/time". An empty head gives an empty path, as npos + 1 wraps to 0.
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

} // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, which getsockname then writes back into
    // the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, length) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &length)) {
        std::abort();
    }
    port_ = ntohs(address.sin_port);
    // Started last, since the thread uses the listener. Clients may connect even before it runs,
    // as the socket already listens and queues them.
    thread_ = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the listener down makes the waiting accept fail, which ends the thread's loop. The
    // descriptor is closed only after the join, so its number cannot be reused while the thread
    // still accepts on it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return engine::format("http://127.0.0.1:%d", port_) + path;
}

void LoopbackServer::reply(const std::string& path, const std::string& body, int status) {
    replyRaw(path, httpMessage(status, body));
}

void LoopbackServer::replyRaw(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex_);
    replies_[path] = {std::move(bytes)};
}

void LoopbackServer::stall(const std::string& path) {
    const std::lock_guard lock(mutex_);
    replies_[path] = {.stalls = true};
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

// Returns a copy, so that the lock is not held while the reply is sent.
LoopbackServer::Reply LoopbackServer::replyTo(const std::string& path) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(path);
    return replies_.contains(path) ? replies_[path] : Reply{httpMessage(404, "")};
}

void LoopbackServer::serve() {
    // Kept open until the server goes, so that a stalled client sees neither a reply nor a
    // hang-up.
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        const Reply reply = replyTo(readRequestPath(connection));
        if (reply.stalls) {
            stalled.push_back(connection);
            continue;
        }
        // Without MSG_NOSIGNAL, a client that has already hung up would end the test process with
        // SIGPIPE.
        send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : stalled) close(connection);
}

void finishHttpRequests() {
    while (engine::HttpClient::shared().isBusy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Director::shared().step();
    }
}

} // namespace test
