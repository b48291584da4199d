/*
 * Decides which of an archive's two copies, the file or its backup, a start goes on from, and
 * brings the disk in line with that. read clears leftover drafts, looks at both copies, opens them
 * and hands what it saw to planCopies, which touches no disk itself. read then carries out the
 * plan: it reports failures, renames copies aside, mends the file and returns the chosen root. A
 * rename that was needed but failed leaves mayWrite_ false.
 */
#include "KRKit/Archive/KRArchiveCopies.h"

#include "KRKit/Archive/KRKeyedArchiver.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

using namespace engine;

namespace korvane {
namespace {

using Plan = KRCopiesPlan;

// Stays would get ".damaged" too, so a caller has to deal with it first, as setAside does.
const char* suffixOf(KRCopyFate fate) {
    return fate == KRCopyFate::Kept ? ".kept" : ".damaged";
}

/// Needs neither space nor reading what it moves. The newest replaces what an earlier start put in that name.
bool moveAside(const std::string& path, const char* suffix) {
    return FileSystem::shared().moveOver(path, path + suffix);
}

bool isWhole(const KRCopySeen& copy) {
    return copy.kind == KRCopyKind::File && copy.whole;
}

} // namespace

KRCopiesPlan planCopies(const KRCopySeen& file, const KRCopySeen& backup, bool sameBytes) {
    Plan plan;
    const auto fateOf = [](const KRCopySeen& copy) {
        return copy.kind == KRCopyKind::Missing ? KRCopyFate::Stays
               : isWhole(copy)                  ? KRCopyFate::Kept
                                                : KRCopyFate::Damaged;
    };
    // The file cannot be used: anything present there becomes Damaged, and a missing one Stays. A
    // whole backup takes its place whatever the times say. Otherwise the backup is set aside as
    // well, if there is one, and from remains Nothing.
    if (!isWhole(file)) {
        plan.file = fateOf(file);
        if (file.kind != KRCopyKind::Missing || backup.kind != KRCopyKind::Missing)
            plan.backupRead = Plan::BackupRead::AsBackup;
        if (isWhole(backup)) {
            plan.from = Plan::From::Backup;
            plan.mendFile = true;
        } else {
            plan.backup = fateOf(backup);
        }
        return plan;
    }

    plan.from = Plan::From::File;
    // With equal bytes either copy can stand for the other, so there is nothing to rescue.
    if (backup.kind == KRCopyKind::Missing || sameBytes) return plan;
    // Equal times count as later. Of two whole copies that differ, both at 100, the backup is
    // chosen; a backup at 99 becomes Kept and the file goes on. An unknown time on either side
    // also leaves the file in use.
    const bool backupIsLater =
        backup.kind == KRCopyKind::File && file.modified && backup.modified && *backup.modified >= *file.modified;
    if (!backupIsLater) {
        plan.backup = fateOf(backup);
        return plan;
    }
    plan.backupRead = Plan::BackupRead::AsLaterSave;
    if (backup.whole) {
        plan.from = Plan::From::Backup;
        plan.file = KRCopyFate::Kept;
        plan.mendFile = true;
    } else {
        plan.backup = KRCopyFate::Damaged;
    }
    return plan;
}

// backup_ is worked out from file_ because path has been moved from by then. This needs file_ to
// stay declared ahead of backup_.
KRArchiveCopies::KRArchiveCopies(std::string path, std::string_view key, Whole whole,
                                 std::vector<std::string> alsoDrafts)
    : file_(std::move(path)),
      backup_(KRKeyedArchiver::backupPathOf(file_)),
      key_(key),
      whole_(whole),
      alsoDrafts_(std::move(alsoDrafts)) {}

Dictionary* KRArchiveCopies::read() {
    clearDrafts();
    std::string fileBytes, backupBytes;
    KRCopySeen file = look(file_, fileBytes), backup = look(backup_, backupBytes);
    foundAny_ = file.kind != KRCopyKind::Missing || backup.kind != KRCopyKind::Missing;

    const auto open = [this](const KRCopySeen& copy, const std::string& bytes, const std::string& path) {
        return copy.kind == KRCopyKind::File ? KRKeyedArchiver::open(bytes, key_, path) : KRKeyedArchiver::Opened{};
    };
    // Both must be plain files: a missing or unusable copy leaves its bytes empty, and two of
    // those would compare equal.
    const bool sameBytes = file.kind == KRCopyKind::File && backup.kind == KRCopyKind::File && fileBytes == backupBytes;
    const KRKeyedArchiver::Opened fileOpened = open(file, fileBytes, file_);
    const KRKeyedArchiver::Opened backupOpened = sameBytes ? fileOpened : open(backup, backupBytes, backup_);
    // The root is tested first, so whole_ is not called with null.
    file.whole = fileOpened.root && whole_(fileOpened.root);
    backup.whole = backupOpened.root && whole_(backupOpened.root);
    const KRCopiesPlan plan = planCopies(file, backup, sameBytes);

    if (fileOpened.failure) KRKeyedArchiver::reportUnarchiveFailure(fileOpened.failure);
    // Has to come before the mend below, which writes to this same path.
    const bool fileIsAside = setAside(file_, plan.file);
    // A Quiet plan reports nothing about the backup. An older backup that fails to open beside a
    // whole file is renamed, but its failure is not reported.
    if (plan.backupRead == Plan::BackupRead::AsLaterSave && backupOpened.failure) {
        KRKeyedArchiver::reportUnarchiveFailure(backupOpened.failure);
    } else if (plan.backupRead == Plan::BackupRead::AsBackup && !backupOpened.root) {
        // Reported as the reader reports a backup that it falls back on.
        const bool isPropertyList =
            backupOpened.failure && std::string_view(backupOpened.failure) != "ReadToDictionaryError";
        if (isPropertyList) {
            KRKeyedArchiver::reportUnarchiveFailure(backupOpened.failure);
        } else {
            if (backup.kind == KRCopyKind::File) KRKeyedArchiver::reportUnarchiveFailure("BackupFileExistButFailed");
            KRKeyedArchiver::reportUnarchiveFailure("ReadBackupToDictionaryError");
        }
    }
    const bool backupIsAside = setAside(backup_, plan.backup);
    // Both renames have been tried by now, even if the first one failed. One failure is enough to
    // forbid saving.
    mayWrite_ = fileIsAside && backupIsAside;

    if (plan.file == KRCopyFate::Kept)
        log("%s was written after %s; the start goes on from it", backup_.c_str(), file_.c_str());
    // Mended as an archive mends itself from its backup, which was read whole, since the mend may fail.
    if (plan.mendFile && fileIsAside) KRKeyedArchiver::copyFileWithPosixWay(backup_, file_);
    if (!mayWrite_) log("Nothing of this run is saved, since a save writes over %s and its .bk", file_.c_str());

    switch (plan.from) {
        case Plan::From::File:
            used_ = file_;
            usedBytes_ = std::move(fileBytes);
            return fileOpened.root;
        case Plan::From::Backup:
            used_ = backup_;
            usedBytes_ = std::move(backupBytes);
            return backupOpened.root;
        case Plan::From::Nothing:
            // Neither copy passed whole_, but one may still have opened. The file's root is
            // preferred to the backup's.
            partial_ = fileOpened.root ? fileOpened.root : backupOpened.root;
            return nullptr;
    }
    return nullptr;
}

/// Writes draft "<path>.tmp" beside their file. A second instance is refused before the archives load, so a plain
/// file found now was left by a write that was cut short. Anything else there, a link, a pipe or a folder, would
/// refuse every draft of its file, run after run; it is kept aside instead.
void KRArchiveCopies::clearDrafts() const {
    std::vector<std::string> copies = {file_, backup_};
    copies.insert(copies.end(), alsoDrafts_.begin(), alsoDrafts_.end());
    // For a file "a" this tries "a.tmp", "a.damaged.tmp" and "a.kept.tmp". A folder found at
    // "a.tmp" ends up as "a.tmp.damaged".
    for (const std::string& copy : copies) {
        for (const std::string& draft : {copy + ".tmp", copy + suffixOf(KRCopyFate::Damaged) + ".tmp",
                                         copy + suffixOf(KRCopyFate::Kept) + ".tmp"}) {
            const PathKind kind = FileSystem::shared().kindAt(draft);
            if (kind == PathKind::File && FileSystem::shared().remove(draft)) {
                log("Removed %s, which a write that was cut short left", draft.c_str());
            } else if (kind == PathKind::Other && moveAside(draft, suffixOf(KRCopyFate::Damaged))) {
                log("%s stood in the way of a write's draft; it is kept as %s", draft.c_str(),
                    (draft + suffixOf(KRCopyFate::Damaged)).c_str());
            }
        }
    }
}

bool KRArchiveCopies::setAside(const std::string& path, KRCopyFate fate) {
    // Stays counts as success even with something at the path, so that read forbids writing only
    // when a rename that was needed has failed.
    if (fate == KRCopyFate::Stays || FileSystem::shared().kindAt(path) == PathKind::Nothing) return true;
    const std::string aside = path + suffixOf(fate);
    const bool moved = moveAside(path, suffixOf(fate));
    if (fate == KRCopyFate::Kept) {
        // Whole, but about to be written over; where even that fails, it stays for whoever put it there.
        if (moved)
            log("%s differs from the copy that the start goes on from; it is kept as %s", path.c_str(), aside.c_str());
        else
            log("%s differs from the copy that the start goes on from, and cannot be kept aside; this run writes "
                "nothing over it",
                path.c_str());
    } else {
        // Its bytes stay for whoever can mend or decipher them (another build's key, say).
        if (moved)
            log("The save %s could not be read whole; it is kept as %s", path.c_str(), aside.c_str());
        else
            log("The save %s could not be read whole, nor set aside; this run writes nothing over it", path.c_str());
    }
    return moved;
}

KRCopySeen KRArchiveCopies::look(const std::string& path, std::string& bytes) {
    const FileSystem& files = FileSystem::shared();
    switch (files.kindAt(path)) {
        case PathKind::Nothing:
            return {};
        case PathKind::Other:
            return {KRCopyKind::Unusable};
        case PathKind::File:
            // A failed read leaves the bytes empty but the kind File, so the copy is still opened
            // and judged like any other.
            bytes = files.read(path).value_or("");
            return {KRCopyKind::File, files.modifiedAt(path)};
    }
    return {};
}

} // namespace korvane
