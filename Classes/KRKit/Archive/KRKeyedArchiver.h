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

    /// Replaces the destination atomically.
    static bool copyFileWithPosixWay(const std::string& source, const std::string& destination);
    /// Has the Java half copy the file.
    static bool copyFile(const std::string& source, const std::string& destination);
};

} // namespace korvane
