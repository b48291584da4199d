/*
 * File access for the baker, which turns failed reads and writes into an Error that names the path
 * as the caller gave it. The stamps, digests and path helpers below let other code notice changes
 * and derive names.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <filesystem>

#include <glib.h>

#include "engine/files/FileSystem.h"
#include "tools/bake/Error.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    auto bytes = engine::FileSystem::shared().read(fs::absolute(path).string());
    if (!bytes) throw Error("cannot read " + path);
    return std::move(*bytes);
}

void writeFile(const std::string& path, std::string_view bytes) {
    const auto& files = engine::FileSystem::shared();
    const std::string fullPath = fs::absolute(path).string();
    // When the folder cannot be made, the write is not tried.
    if (!files.makeFolder(engine::folderOf(fullPath)) || !files.write(fullPath, bytes)) {
        throw Error("cannot write " + path);
    }
}

std::vector<std::string> listFiles(const std::string& folder) {
    if (!fs::is_directory(folder)) throw Error(folder + " is not a folder");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            names.push_back(entry.path().lexically_relative(folder).string());
        }
    }
    // A directory is walked in no fixed order; sorting makes a digest over the list repeatable.
    std::ranges::sort(names);
    return names;
}

std::string stampOf(const std::string& path) {
    std::error_code missing;
    const auto size = fs::file_size(path, missing);
    // A missing file is an ordinary answer here, so the error code takes the place of an
    // exception.
    if (missing) return "-";
    return std::to_string(size) + "@" + std::to_string(fs::last_write_time(path, missing).time_since_epoch().count());
}

std::string digestOf(std::string_view bytes) {
    gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string digest = digits;
    // GLib allocated the digits, so they are copied first and then freed by its own function.
    g_free(digits);
    return digest;
}

std::string withoutEnding(std::string_view path) {
    // The search starts behind the folder, so its dots do not count: "a.b/c.pvr.ccz" gives
    // "a.b/c". A name without a dot stays whole.
    return std::string(path.substr(0, path.find('.', engine::folderOf(path).size())));
}

std::string stemOf(std::string_view path) {
    return withoutEnding(path).substr(engine::folderOf(path).size());
}

} // namespace bake
