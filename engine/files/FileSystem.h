#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The steps of which reading and changing files is made.
enum class FileStep { Read, Create, Write, Sync, Rename, Remove, MakeFolder };

/// What stands at a path, a link not followed. A path that cannot even be looked at is Other: something may be there.
enum class PathKind { Nothing, File, Other };

/// Finds the package's files by name, and is the one place where files are read and changed.
/// Set the paths at start-up; after that any thread may read and write.
class FileSystem {
public:
    /// No file of the game comes near this size.
    static constexpr std::size_t kMaxFileSize = 64 << 20;

    static FileSystem& shared();

    void setPackageRoot(std::string folder);
    /// Ends in "/".
    const std::string& getPackageRoot() const { return packageRoot_; }

    /// Creates the folder; false when that fails.
    bool setWritablePath(std::string folder);
    /// Ends in "/".
    const std::string& getWritablePath() const { return writablePath_; }

    /// Folders within the package (or absolute ones), tried in order before the package root itself.
    void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// Where a name is found. An absolute path passes through, and so does a name that is found nowhere.
    std::string fullPath(std::string_view name) const;
    /// Whether a name or an absolute path is a file.
    bool exists(std::string_view name) const;
    bool isFolder(const std::string& path) const;
    PathKind kindAt(const std::string& path) const;
    /// When the file at the path, a link followed, was last written, in nanoseconds; nothing when it cannot be asked.
    std::optional<std::int64_t> modifiedAt(const std::string& path) const;

    /// The whole file. Nothing when it is missing (quietly), or unreadable or too large (with a log line).
    std::optional<std::string> read(std::string_view name) const;
    /// At most the first `count` bytes.
    std::optional<std::string> readStart(std::string_view name, std::size_t count) const;

    /// Replaces the file atomically: after any failure or crash it holds the old bytes or the new. Logs a failure.
    /// Its draft "<path>.tmp" is made anew: a plain file there goes first, and anything else there, a link, a pipe or
    /// a folder, fails the write without being followed or opened.
    bool write(const std::string& path, std::string_view bytes) const;
    /// True when the file is gone afterwards.
    bool remove(const std::string& path) const;
    /// Removes a file, or a folder with all that it holds; true when nothing is there afterwards.
    bool removeAll(const std::string& path) const;
    /// Moves a file or a folder within its file system, replacing a file at `to`; needs no space and no reading.
    /// The seam is asked with `to`, as a write asks with the file that it replaces. Logs a failure.
    bool rename(const std::string& from, const std::string& to) const;
    /// Renames what stands at `from` to `to` in place of whatever stands there, also where a rename cannot: a folder
    /// over a file, or anything over a folder, link or pipe, which goes first. A link is moved itself, never what it
    /// points to. Logs a failure.
    bool moveOver(const std::string& from, const std::string& to) const;
    /// Creates the folder and those above it; true when it exists afterwards.
    bool makeFolder(const std::string& path) const;

    /// The seam for tests: asked before each step, which fails when it answers false.
    void setFaultInjector(std::function<bool(FileStep step, const std::string& path)> allows) {
        allows_ = std::move(allows);
    }

private:
    std::optional<std::string> find(std::string_view name) const;
    bool allows(FileStep step, const std::string& path) const;

    std::string packageRoot_ = "./";
    std::string writablePath_ = "./";
    std::vector<std::string> searchPaths_;
    std::function<bool(FileStep, const std::string&)> allows_;
};

/// The folder part of a name with its closing "/", or "" when it has none.
std::string folderOf(std::string_view name);

} // namespace engine
