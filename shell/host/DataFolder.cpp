#include "shell/host/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

using engine::FileSystem;
using engine::PathKind;

namespace {

/// The Java half appends to its log of events and rewrites its count of sandbox purchases in place, not through a
/// draft.
constexpr const char* kWrittenInPlace[] = {"analytics.log", "sandbox-purchases.txt"};

/// A file that shares its bytes with one elsewhere, through a hard link, would carry a write in place out of the
/// folder.
bool isOwnFile(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

/// Renames what stands at the path to "<path>.damaged", as the save keeps what stands at its drafts: the newest
/// replaces what an earlier start kept.
void keepAside(const std::string& path) {
    const std::string kept = path + ".damaged";
    if (FileSystem::shared().moveOver(path, kept)) {
        engine::log("%s is not a file of this folder alone; it is kept as %s", path.c_str(), kept.c_str());
    }
}

/// Opens the lock without following a link, which would create its target outside the folder, and without waiting
/// for a pipe's writer. Throws, naming the lock, where it is no plain file.
int openLock(const std::string& folder, const std::string& path) {
    const int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat status {};
    if (lock >= 0 && fstat(lock, &status) == 0 && S_ISREG(status.st_mode)) return lock;
    const std::string reason = lock < 0 ? std::strerror(errno) : "it is not a plain file";
    if (lock >= 0) close(lock);
    throw std::runtime_error("Cannot save in " + folder + ": its lock " + path + " cannot be opened (" + reason +
                             "). Name another folder with --data.");
}

} // namespace

std::string DataFolder::defaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tarnwick";
    throw std::runtime_error("There is no home folder to save in. Name a folder with --data.");
}

DataFolder::DataFolder(const std::string& path) {
    auto& files = engine::FileSystem::shared();
    if (path.empty() || !files.setWritablePath(path)) {
        throw std::runtime_error("Cannot save in " + path + ". Name another folder with --data.");
    }

    // A plain file there may be held by a game that runs: only something else is set aside before the lock is taken.
    const std::string lockPath = files.getWritablePath() + "lock";
    if (files.kindAt(lockPath) == PathKind::Other) keepAside(lockPath);
    lock_ = openLock(path, lockPath);

    // A file system that has no locks is no reason not to play.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error("The game is already running on " + path +
                                 ". Close it first, or name another folder with --data.");
    }

    for (const char* name : kWrittenInPlace) {
        const std::string file = files.getWritablePath() + name;
        if (files.kindAt(file) != PathKind::Nothing && !isOwnFile(file)) keepAside(file);
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}
