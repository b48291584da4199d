#include "shell/host/LocalTime.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using namespace engine;

void fetchWithLocalTime(const HttpRequest& request, std::function<void(HttpResponse)> finish) {
    if (request.url.starts_with("local://time")) {
        finish({200, format(R"({"servertimestamp":%.0f})", Clock::now() * 1000)});
    } else {
        fetchWithCurl(request, std::move(finish));
    }
}
