#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Values.h"

namespace korvane {

/// What stands at a copy of an archive, a link not followed. Unusable is anything but a plain file: a folder, a
/// link or a pipe, which the start never reads through. A plain file that cannot be read is a File that is not whole.
enum class KRCopyKind { Missing, File, Unusable };

/// One look at a copy of an archive.
struct KRCopySeen {
    KRCopyKind kind = KRCopyKind::Missing;
    std::optional<std::int64_t> modified;
    /// Opens and holds what its reader needs.
    bool whole = false;
};

/// What becomes of a copy that the start does not go on from.
enum class KRCopyFate {
    Stays,
    /// Renamed with ".damaged" added: it cannot be used.
    Damaged,
    /// Renamed with ".kept" added: whole, but not the one used, and about to be written over.
    Kept,
};

/// Which copy a start goes on from, and what it does with the others.
struct KRCopiesPlan {
    enum class From { Nothing, File, Backup };
    /// How the ".bk" is reported when it fails to open: as a later save beside the file, or as the file's backup.
    enum class BackupRead { Quiet, AsLaterSave, AsBackup };

    From from = From::Nothing;
    KRCopyFate file = KRCopyFate::Stays;
    KRCopyFate backup = KRCopyFate::Stays;
    /// Copy the ".bk" over the file once the file is out of the way.
    bool mendFile = false;
    BackupRead backupRead = BackupRead::Quiet;

    bool operator==(const KRCopiesPlan&) const = default;
};

/// The rules for an archive and the ".bk" that each write makes first. A whole file goes on, unless a whole ".bk"
/// that differs was written later, or at the same time, since each write makes it first: a write cut short between
/// the two leaves that. The other whole copy is kept, whatever its time says, since a file put back by hand keeps
/// its old time and a clock may have been stepped back.
KRCopiesPlan planCopies(const KRCopySeen& file, const KRCopySeen& backup, bool sameBytes);

/// One start's recovery of an archive and its ".bk": the drafts that a write cut short left are cleared, each copy
/// is looked at once, and what cannot be used or is about to be written over is renamed aside.
class KRArchiveCopies {
public:
    using Whole = bool (*)(const engine::Dictionary* root);

    /// `whole` tells a root that may be used from one that only opens. `alsoDrafts` are further files whose drafts
    /// the start clears.
    KRArchiveCopies(std::string path, std::string_view key, Whole whole, std::vector<std::string> alsoDrafts = {});

    /// The root of the copy that the start goes on from; null when no copy is whole.
    engine::Dictionary* read();
    /// Where that root was read, empty when none was.
    const std::string& usedPath() const { return used_; }
    /// The bytes of that copy.
    const std::string& usedBytes() const { return usedBytes_; }
    /// When no copy is whole, the root of the newest that opens at all.
    engine::Dictionary* partial() const { return partial_; }
    /// Whether anything was at the file or its ".bk", whole or not.
    bool foundAny() const { return foundAny_; }
    /// False when a copy that a write replaces could not be set aside: writing would destroy it.
    bool mayWrite() const { return mayWrite_; }

    /// Renames what stands at the path as the fate says, over what an earlier start put in that name, and logs it.
    /// True when nothing is left at the path.
    static bool setAside(const std::string& path, KRCopyFate fate);
    /// The kind of what stands at the path, its time and its bytes; `whole` is left to the caller.
    static KRCopySeen look(const std::string& path, std::string& bytes);

private:
    void clearDrafts() const;

    const std::string file_;
    const std::string backup_;
    const std::string key_;
    const Whole whole_;
    const std::vector<std::string> alsoDrafts_;
    std::string used_;
    std::string usedBytes_;
    engine::Dictionary* partial_ = nullptr;
    bool foundAny_ = false;
    bool mayWrite_ = true;
};

} // namespace korvane
