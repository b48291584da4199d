/*
 * Formats printf-style text and sends each log line to the sink, or to stderr when there is none.
 * reportMissing logs first and then tells the missing handler.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
std::function<void(std::string_view)> logSink;
std::function<void(std::string_view, std::string_view)> missingHandler;

std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    va_copy(measuring, arguments);
    // Measures on a copy, because formatting uses up a va_list. A failed measurement is negative
    // and leads to empty text.
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);

    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    // The lock is held while the sink runs, so a sink must not call log or setLogSink.
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
    // The copies supply the terminating null that %s needs and a string_view need not have.
    log("Missing %s: %s", std::string(kind).c_str(), std::string(name).c_str());
    if (missingHandler) missingHandler(kind, name);
}

void setMissingHandler(std::function<void(std::string_view, std::string_view)> handler) {
    missingHandler = std::move(handler);
}

} // namespace engine
