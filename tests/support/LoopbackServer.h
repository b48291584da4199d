#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A real HTTP server on a free port of this machine. A path that was given no reply answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// The address of a path such as "/time".
    std::string url(const std::string& path = "") const;

    void reply(const std::string& path, const std::string& body, int status = 200);
    /// Sends these bytes as they are, and hangs up.
    void replyRaw(const std::string& path, std::string bytes);
    /// Takes the request and never answers.
    void stall(const std::string& path);

    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

private:
    struct Reply {
        std::string bytes;
        bool stalls = false;
    };

    void serve();
    Reply replyTo(const std::string& path);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// Steps the director until the HTTP client has delivered every reply, also to requests that replies gave rise to.
void finishHttpRequests();

} // namespace test
