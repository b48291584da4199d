#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line to the log, which is standard error until a sink is set. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// An empty sink restores standard error.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Logs that something was wanted on screen or in the speakers and the package lacks it. `kind` is a plain word such
/// as "picture", "animation", "font", "glyph", "sound" or "text". Not for probing whether a file exists.
void reportMissing(std::string_view kind, std::string_view name);

/// Hears of every reportMissing; the driver fails its run on them.
void setMissingHandler(std::function<void(std::string_view kind, std::string_view name)> handler);

} // namespace engine
