#pragma once

#include <map>
#include <string>

namespace bake {

/// What the baker has put into a package, kept in a file beside it. Files that others put there are not its concern.
class Ledger {
public:
    struct Entry {
        /// Of the job that made the file.
        std::string key;
        /// As the file was left.
        std::string stamp;
    };

    /// `package` has no closing "/". A ledger that is missing or damaged reads as empty.
    explicit Ledger(std::string package);
    void save() const;

    /// Whether the file was made under this key and has not been touched since.
    bool isFresh(const std::string& output, const std::string& key) const;
    /// Whether the last bake succeeded, on sources with this digest, and all its files are as it left them.
    bool isUpToDate(const std::string& digest) const;

    /// Empty after a bake that failed.
    std::string sourcesDigest;
    /// By path from the package's root.
    std::map<std::string, Entry> entries;

private:
    std::string package_;
};

} // namespace bake
