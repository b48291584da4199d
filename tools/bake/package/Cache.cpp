/*
 * Keeps the outputs of finished jobs on disk, one file per key. store() writes a digest before the
 * packed files, and find() unpacks them only if that digest still matches. A hit also renews the
 * entry's write time, which prune() takes as the time of last use.
 */
#include "tools/bake/package/Cache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <glib.h>

#include "engine/files/FileSystem.h"
#include "tools/bake/Files.h"

// An entry is the digest of its rest, and then each file as its length, a line break and its bytes.

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSizeLimit = 1 << 30;
// Has to be the length of what digestOf() returns, because find() cuts the entry there.
constexpr std::size_t kDigestLength = 40;
constexpr std::string_view kEnding = ".baked";

std::string entryPath(const std::string& folder, const std::string& key) {
    return (fs::absolute(folder) / key).string().append(kEnding);
}

} // namespace

std::string Cache::defaultFolder() {
    const char* chosen = std::getenv("TARNWICK_BAKE_CACHE");
    return chosen ? chosen : std::string(g_get_user_cache_dir()) + "/tarnwick-bake";
}

std::optional<std::vector<std::string>> Cache::find(const std::string& key) const {
    if (folder_.empty()) return std::nullopt;
    const std::string path = entryPath(folder_, key);
    const auto entry = engine::FileSystem::shared().read(path);
    if (!entry || entry->size() < kDigestLength) return std::nullopt;
    std::string_view rest = std::string_view(*entry).substr(kDigestLength);
    if (!entry->starts_with(digestOf(rest))) return std::nullopt;

    std::vector<std::string> files;
    while (!rest.empty()) {
        // "ab" and an empty file are stored as "2\nab0\n". The first pass has start 2, reads
        // length 2 and drops four characters; the second reads length 0 and drops the last two.
        // The digest check above is what lets this loop do without checks of its own.
        const auto start = rest.find('\n') + 1;
        files.emplace_back(rest.substr(start, std::stoul(std::string(rest.substr(0, start)))));
        rest.remove_prefix(start + files.back().size());
    }
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return files;
}

void Cache::store(const std::string& key, const std::vector<std::string>& files) const {
    std::error_code unusable;
    // create_directories() also returns false for a folder that exists, so the error code decides
    // and not the result.
    if (folder_.empty() || (fs::create_directories(folder_, unusable), unusable)) return;
    std::string body;
    for (const std::string& file : files) body += std::to_string(file.size()) + "\n" + file;
    engine::FileSystem::shared().write(entryPath(folder_, key), digestOf(body) + body);
}

void Cache::prune() const {
    std::error_code ignored;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
        if (entry.path().extension() == kEnding) entries.emplace_back(entry.last_write_time(ignored), entry.path());
    }
    std::ranges::sort(entries, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [time, path] : entries) {
        std::error_code gone;
        const auto size = fs::file_size(path, gone);
        // The sum keeps growing after a removal, so everything older goes too. Entries of 600, 500
        // and 10 MiB, newest first, leave only the 600.
        if (!gone && (total += size) > kSizeLimit) fs::remove(path, ignored);
    }
}

} // namespace bake
