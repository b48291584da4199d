#pragma once

#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace korvane {

/// The file format of the save and the configuration: a property list whose one entry is the Base64 text of the
/// RC4-enciphered JSON of a dictionary. Every archive is written with a backup, its path plus ".bk", and every failure
/// is sent as an analytics event.
class KRKeyedArchiver {
public:
    /// True when the file holds the new archive; otherwise it is as it was. The key must not be empty.
    static bool archiveDictionarytoFile(const engine::Dictionary* dictionary, std::string_view key,
                                        const std::string& path);

    /// The dictionary, with its records as KRCoders. Null with `ok` true means that there is no such file, and null
    /// with `ok` false that it could not be read. A file that is no property list is restored from its backup.
    static engine::Dictionary* unarchiveFromFile(std::string_view key, const std::string& path, bool* ok = nullptr);
    /// As unarchiveFromFile, for a caller that chooses among the copies itself: the backup is neither read nor copied
    /// over the file.
    static engine::Dictionary* unarchiveFileAlone(std::string_view key, const std::string& path, bool* ok = nullptr);
    static std::string backupPathOf(const std::string& path);

    /// An archive's bytes opened without a report: the dictionary, or the "UnarchiveException" that says why not.
    struct Opened {
        engine::Dictionary* root = nullptr;
        const char* failure = nullptr;
    };
    /// `name` is only for the log.
    static Opened open(std::string_view bytes, std::string_view key, std::string_view name);
    /// Sends the event of a read that failed, as the readers above do.
    static void reportUnarchiveFailure(const char* failure);

    /// Replaces the destination atomically.
    static bool copyFileWithPosixWay(const std::string& source, const std::string& destination);
    /// Has the Java half copy the file.
    static bool copyFile(const std::string& source, const std::string& destination);
};

} // namespace korvane
