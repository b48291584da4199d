/*
 * Each request runs as a task of its own that makes one blocking curl transfer and hands the
 * response to finish. A single Transfers object, created by the first request, owns the futures of
 * these tasks and the flag that cancels them. Curl reaches back into a Transfer through two static
 * callbacks: one collects the body, the other polls the flag.
 */
#include <curl/curl.h>

#include <atomic>
#include <future>
#include <list>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

/// One blocking GET.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::atomic<bool>& cancelled)
        : request_(request), cancelled_(cancelled) {}

    HttpResponse perform() {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        if (!curl) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

        configure(curl.get());
        const CURLcode outcome = curl_easy_perform(curl.get());
        // Stays 0 when no response line arrived. A reply that breaks off after its headers keeps
        // its status, say 200, but carries an error, so it does not count as a success.
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);

        if (outcome == CURLE_OK) return {static_cast<int>(status), std::move(body_), ""};
        // A write error comes from receive refusing bytes, so curl's own wording would mislead
        // here.
        const char* error = outcome == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(outcome);
        return {static_cast<int>(status), "", error};
    }

private:
    void configure(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps curl from using signals for its timeouts, which does not work in a process with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.connectTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request_.readTimeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::shouldAbort);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // Curl calls shouldAbort only with the progress meter switched on, and it is off by
        // default.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Accepting fewer bytes than offered makes curl end the transfer with a write error. A
        // body of exactly maxBodySize still passes.
        if (transfer.body_.size() + count > transfer.request_.maxBodySize) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    static int shouldAbort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(self)->cancelled_;
    }

    const HttpRequest& request_;
    const std::atomic<bool>& cancelled_;
    std::string body_;
};

/// The running transfers. At the end of the process they are cancelled and waited for.
class Transfers {
public:
    Transfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Transfers() { cancelled_ = true; }

    void start(const HttpRequest& request, std::function<void(HttpResponse)> finish) {
        // Drops the futures of finished tasks. Destroying a ready one does not block.
        running_.remove_if(
            [](auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        // The future must be kept: the destructor of one from std::async waits for its task, so
        // discarding it would make start block. The task captures a copy of the request, because
        // Transfer holds only a reference.
        running_.push_back(std::async(std::launch::async, [this, request, finish = std::move(finish)] {
            HttpResponse response = Transfer(request, cancelled_).perform();
            if (!cancelled_) finish(std::move(response));
        }));
    }

private:
    // Must be declared before running_. Members are destroyed in reverse order, so the futures
    // wait for their tasks while those can still read the flag.
    std::atomic<bool> cancelled_ = false;
    std::list<std::future<void>> running_;
};

} // namespace

void fetchWithCurl(const HttpRequest& request, std::function<void(HttpResponse)> finish) {
    static Transfers transfers;
    transfers.start(request, std::move(finish));
}

} // namespace engine
