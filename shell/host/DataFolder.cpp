#include "shell/host/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/files/FileSystem.h"

std::string DataFolder::defaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tarnwick";
    throw std::runtime_error("There is no home folder to save in. Name a folder with --data.");
}

DataFolder::DataFolder(const std::string& path) {
    auto& files = engine::FileSystem::shared();
    if (!path.empty() && files.setWritablePath(path)) {
        lock_ = open((files.getWritablePath() + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (lock_ < 0) throw std::runtime_error("Cannot save in " + path + ". Name another folder with --data.");

    // A file system that has no locks is no reason not to play.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error("The game is already running on " + path +
                                 ". Close it first, or name another folder with --data.");
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}
