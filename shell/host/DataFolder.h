#pragma once

#include <string>

/// Makes a folder the engine's writable path, and keeps other instances out of it: they would overwrite each other's
/// progress. The system lifts the lock when the process ends, however it ends.
class DataFolder {
public:
    /// The game's folder among the user's XDG data.
    static std::string defaultPath();

    /// Throws when the folder cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

private:
    int lock_ = -1;
};
