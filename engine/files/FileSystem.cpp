/*
 * Finds files by name and wraps the system calls that read and change them. Reads go through find
 * and then an OpenFile, while the methods that change something take their path as given, without
 * a search. Steps that read or change files first ask allows, which sets errno when it refuses, so
 * that failed reports an injected fault just like a real one. write fills a draft beside its
 * target and renames it into place.
 */
#include "engine/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Owns one descriptor and closes it at the end of the scope. A failed open leaves its reason in
// errno.
class OpenFile {
public:
    // The mode 0644 counts only when the flags create a file.
    OpenFile(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }

    std::size_t size() const {
        struct stat status {};
        return ::fstat(descriptor_, &status) == 0 ? status.st_size : 0;
    }
    bool readAll(std::string& bytes) const { return transferAll(::read, bytes.data(), bytes.size()); }
    bool writeAll(std::string_view bytes) const { return transferAll(::write, bytes.data(), bytes.size()); }

private:
    // Loops because read and write may move fewer bytes than asked. A call interrupted by a signal
    // is repeated; a count of 0 succeeds without any call.
    template <class Call, class Byte>
    bool transferAll(Call call, Byte* bytes, std::size_t count) const {
        for (std::size_t done = 0; done < count;) {
            const ssize_t moved = call(descriptor_, bytes + done, count - done);
            if (moved < 0 && errno == EINTR) continue;
            // For a read, 0 means that the file ended before `count` bytes, as when it shrank
            // after its size was taken.
            if (moved <= 0) return false;
            done += moved;
        }
        return true;
    }

    int descriptor_;
};

// Follows links, so a link to a file counts as a file here, unlike in kindAt.
bool hasType(const std::string& path, mode_t type) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

// Reads errno, so call it before anything else can change that. It returns false for callers to
// pass on.
bool failed(const char* verb, const std::string& path) {
    log("Cannot %s %s: %s", verb, path.c_str(), std::strerror(errno));
    return false;
}

} // namespace

FileSystem& FileSystem::shared() {
    static auto* files = new FileSystem;
    return *files;
}

void FileSystem::setPackageRoot(std::string folder) {
    // Made absolute so that a later change of the working directory does not move the root.
    packageRoot_ = withSlash(std::filesystem::absolute(std::move(folder)));
}

bool FileSystem::setWritablePath(std::string folder) {
    writablePath_ = withSlash(std::filesystem::absolute(std::move(folder)));
    return makeFolder(writablePath_);
}

// Only regular files count. With the root "/app/" and the search path "hd", "a.png" is tried as
// "/app/hd/a.png", then as "/app/a.png".
std::optional<std::string> FileSystem::find(std::string_view name) const {
    const auto fileAt = [name](std::string folder) {
        folder += name;
        return hasType(folder, S_IFREG) ? std::optional(folder) : std::nullopt;
    };
    if (name.starts_with('/')) return fileAt("");
    for (const std::string& folder : searchPaths_) {
        if (auto path = fileAt(withSlash(folder.starts_with('/') ? folder : packageRoot_ + folder))) return path;
    }
    return fileAt(packageRoot_);
}

std::string FileSystem::fullPath(std::string_view name) const {
    return find(name).value_or(std::string(name));
}

bool FileSystem::exists(std::string_view name) const {
    return find(name).has_value();
}

bool FileSystem::isFolder(const std::string& path) const {
    return hasType(path, S_IFDIR);
}

PathKind FileSystem::kindAt(const std::string& path) const {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? PathKind::Nothing : PathKind::Other;
    return (status.st_mode & S_IFMT) == S_IFREG ? PathKind::File : PathKind::Other;
}

std::optional<std::int64_t> FileSystem::modifiedAt(const std::string& path) const {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
    // npos is the largest size, so the minimum in readStart becomes the file's own size.
    return readStart(name, std::string::npos);
}

std::optional<std::string> FileSystem::readStart(std::string_view name, std::size_t count) const {
    const std::optional<std::string> path = find(name);
    if (!path) return std::nullopt;

    const OpenFile file(*path, O_RDONLY);
    if (file.isOpen() && allows(FileStep::Read, *path)) {
        // Cut down before the limit is checked, so the start of a file above the limit can still
        // be read.
        count = std::min(count, file.size());
        if (count <= kMaxFileSize) {
            std::string bytes(count, '\0');
            if (file.readAll(bytes)) return bytes;
        } else {
            errno = EFBIG;
        }
    }
    failed("read", *path);
    return std::nullopt;
}

bool FileSystem::write(const std::string& path, std::string_view bytes) const {
    const std::string draft = path + ".tmp";
    // Tells the cleanup whether this call made the draft. When the exclusive create is refused,
    // what stands there belongs to something else and stays.
    bool created = false;
    const auto writeDraft = [&] {
        // A plain file there was left by a write that was cut short. Unlinking it leaves alone any file that shares
        // its bytes, and the exclusive create then refuses whatever else stands there, a link, a pipe or a folder,
        // without following or opening it.
        if (kindAt(draft) == PathKind::File && !(allows(FileStep::Remove, path) && ::unlink(draft.c_str()) == 0)) {
            return false;
        }
        if (!allows(FileStep::Create, path)) return false;
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
        created = file.isOpen();
        // Synced before the rename, so that after a crash the name cannot point to bytes that
        // never reached the disk.
        return created && allows(FileStep::Write, path) && file.writeAll(bytes) && allows(FileStep::Sync, path) &&
               file.sync();
    };
    if (writeDraft() && allows(FileStep::Rename, path) && ::rename(draft.c_str(), path.c_str()) == 0) return true;

    // Logged before the draft is unlinked, since that call may overwrite errno.
    failed("write", path);
    if (created) ::unlink(draft.c_str());
    return false;
}

bool FileSystem::remove(const std::string& path) const {
    if (allows(FileStep::Remove, path) && (::unlink(path.c_str()) == 0 || errno == ENOENT)) return true;
    return failed("remove", path);
}

bool FileSystem::removeAll(const std::string& path) const {
    if (allows(FileStep::Remove, path)) {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        // What is left at the path decides, not the error code, so a path that was already empty
        // counts as success.
        if (kindAt(path) == PathKind::Nothing) return true;
        errno = error.value();
    }
    return failed("remove", path);
}

bool FileSystem::rename(const std::string& from, const std::string& to) const {
    if (allows(FileStep::Rename, to) && ::rename(from.c_str(), to.c_str()) == 0) return true;
    return failed(("move " + from + " to").c_str(), to);
}

bool FileSystem::moveOver(const std::string& from, const std::string& to) const {
    const PathKind there = kindAt(to);
    // A rename replaces a file with a file by itself, so that case skips the removal and `to` is
    // never absent in between.
    if (there == PathKind::Other || (there == PathKind::File && isFolder(from))) removeAll(to);
    return rename(from, to);
}

bool FileSystem::makeFolder(const std::string& path) const {
    if (isFolder(path)) return true;
    if (allows(FileStep::MakeFolder, path)) {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        // Looks again instead of relying on the error, as another thread may have made the folder
        // meanwhile.
        if (isFolder(path)) return true;
        errno = error.value();
    }
    return failed("create the folder", path);
}

bool FileSystem::allows(FileStep step, const std::string& path) const {
    if (!allows_ || allows_(step, path)) return true;
    errno = EIO;
    return false;
}

std::string folderOf(std::string_view name) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, hence "". For "ui/a.png" it is 2
    // + 1 characters, "ui/".
    return std::string(name.substr(0, name.rfind('/') + 1));
}

} // namespace engine
