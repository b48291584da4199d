#include "Foundation/Save/DataSource.h"

#include <algorithm>

#include "BuildSettings.h"
#include "Foundation/Store/IAPInfo.h"
#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

using namespace engine;
using namespace korvane;

namespace {

DataSource* sharedStore = nullptr;

std::string mainPath() {
    return FileSystem::shared().getWritablePath() + "userdata.bin";
}

std::string backupPath() {
    return FileSystem::shared().getWritablePath() + "userdatabk.bin";
}

void reportUnreadable(const char* what) {
    KRUmengHelper::event("KRKeyedArchiverException", {{"ReadUserDataException", what}});
}

bool isThere(const std::string& path) {
    return FileSystem::shared().kindAt(path) != PathKind::Nothing;
}

std::string keptPathOf(const std::string& path) {
    return path + ".damaged";
}

constexpr const char* kRecordKeys[] = {"appInfo", "appSetting", "gameUser", "iapInfo"};

bool holdsEveryRecord(const Dictionary* saved) {
    return saved &&
           std::ranges::all_of(kRecordKeys, [&](const char* key) { return saved->get<KRCoder>(key) != nullptr; });
}

/// One start's look at the three copies of the save, newest first: the main file, the ".bk" that each save writes
/// before it, and the copy that the last good start made. The start goes on from the first that holds every record
/// whole, and sets aside each one before it that is there; of a whole main file and a whole ".bk" that differ, the
/// one written later comes first.
class SaveCopies {
public:
    /// Null for a new player.
    Dictionary* read();
    /// False when a damaged main file or ".bk" is still in its place: every save writes both.
    bool maySave() const { return maySave_; }

private:
    void clearDrafts() const;
    Dictionary* readMain() const;
    Dictionary* readNewerLastSave();
    void refreshLastStartFrom(const std::string& copy) const;
    bool moveAside(const std::string& path) const;
    bool setAside(const std::string& path) const;
    Dictionary* lastStartOrPartial(Dictionary* saved, Dictionary* lastSaved) const;
    void warnIfNothingIsSaved() const;

    const std::string main_ = mainPath();
    const std::string written_ = KRKeyedArchiver::backupPathOf(main_);
    const std::string lastStart_ = backupPath();
    bool maySave_ = true;
};

Dictionary* SaveCopies::read() {
    clearDrafts();
    // Whatever is left of a save is recovered; starting over is removing the whole data folder.
    const bool mainIsThere = isThere(main_);
    if (!mainIsThere && !isThere(written_) && !isThere(lastStart_)) return nullptr;

    Dictionary* saved = readMain();
    if (holdsEveryRecord(saved)) {
        // Every save writes the ".bk" first, which a folder in its place would refuse.
        if (FileSystem::shared().isFolder(written_)) setAside(written_);
        if (Dictionary* lastSaved = readNewerLastSave()) {
            log("%s was written after %s; the start goes on from it", written_.c_str(), main_.c_str());
            KRKeyedArchiver::copyFileWithPosixWay(written_, main_);
            refreshLastStartFrom(written_);
            return lastSaved;
        }
        refreshLastStartFrom(main_);
        warnIfNothingIsSaved();
        return saved;
    }
    maySave_ = setAside(main_);

    // Without a main file, a missing ".bk" is no failure to read one.
    Dictionary* lastSaved =
        mainIsThere || isThere(written_) ? KRKeyedArchiver::unarchiveBackupOf(settings::kSaveKey, main_) : nullptr;
    const bool goesOnFromLastSave = holdsEveryRecord(lastSaved);
    if (goesOnFromLastSave) {
        // Mended as an archive mends itself from its backup. The start's copy comes from the ".bk", which was read
        // whole, since the mend may fail.
        if (maySave_) KRKeyedArchiver::copyFileWithPosixWay(written_, main_);
        refreshLastStartFrom(written_);
    } else {
        maySave_ = setAside(written_) && maySave_;
    }
    warnIfNothingIsSaved();
    return goesOnFromLastSave ? lastSaved : lastStartOrPartial(saved, lastSaved);
}

/// Writes draft "<path>.tmp" beside their file, ours and the Java half's copy alike. A second instance is refused
/// before the save loads, so a plain file found now was left by a write that was cut short. Anything else there, a
/// link, a pipe or a folder, would refuse every draft of its file, run after run; it is kept aside instead.
void SaveCopies::clearDrafts() const {
    for (const std::string& copy : {main_, written_, lastStart_}) {
        for (const std::string& draft : {copy + ".tmp", keptPathOf(copy) + ".tmp"}) {
            const PathKind kind = FileSystem::shared().kindAt(draft);
            if (kind == PathKind::File && FileSystem::shared().remove(draft)) {
                log("Removed %s, which a write that was cut short left", draft.c_str());
            } else if (kind == PathKind::Other && moveAside(draft)) {
                log("%s stood in the way of a write's draft; it is kept as %s", draft.c_str(),
                    keptPathOf(draft).c_str());
            }
        }
    }
}

Dictionary* SaveCopies::readMain() const {
    // A folder in the main file's place holds no save; it is damage like a file that cannot be read.
    if (!FileSystem::shared().exists(main_)) return nullptr;
    return KRKeyedArchiver::unarchiveFileAlone(settings::kSaveKey, main_);
}

/// Beside a whole main file, the ".bk" when it holds a later save: one that was cut short between the renames of the
/// ".bk" and of the main file, or whose copy onto the main file failed. Where the times cannot tell, the ".bk" is the
/// later, since every save writes it first; a main file put back by hand after it stays. A later ".bk" that is not
/// whole is set aside as any copy passed over.
Dictionary* SaveCopies::readNewerLastSave() {
    const FileSystem& files = FileSystem::shared();
    if (files.kindAt(written_) != PathKind::File) return nullptr;
    const std::optional<std::int64_t> mainTime = files.modifiedAt(main_), lastSaveTime = files.modifiedAt(written_);
    if (!mainTime || !lastSaveTime || *lastSaveTime < *mainTime || files.read(written_) == files.read(main_)) {
        return nullptr;
    }
    Dictionary* lastSaved = KRKeyedArchiver::unarchiveFileAlone(settings::kSaveKey, written_);
    if (holdsEveryRecord(lastSaved)) return lastSaved;
    maySave_ = setAside(written_);
    return nullptr;
}

void SaveCopies::warnIfNothingIsSaved() const {
    if (!maySave_) log("Nothing of this run is saved, since a save writes over %s and its .bk", main_.c_str());
}

/// The Java half's copy renames its draft over the file, which only a folder refuses.
void SaveCopies::refreshLastStartFrom(const std::string& copy) const {
    if (FileSystem::shared().isFolder(lastStart_)) setAside(lastStart_);
    KRKeyedArchiver::copyFile(copy, lastStart_);
}

/// Renames what stands at the path over what an earlier start kept in its name, which needs neither space nor
/// reading it. A link is moved itself, never what it points to.
bool SaveCopies::moveAside(const std::string& path) const {
    const std::string kept = keptPathOf(path);
    // The newest damage replaces what an earlier start kept, also where a rename cannot: a folder over a file, or
    // anything over a folder.
    const PathKind keptKind = FileSystem::shared().kindAt(kept);
    if (keptKind == PathKind::Other || (keptKind == PathKind::File && FileSystem::shared().isFolder(path))) {
        FileSystem::shared().removeAll(kept);
    }
    return FileSystem::shared().rename(path, kept);
}

/// True when nothing is left at the path. A copy that is there but cannot be used is moved aside. Where even that
/// fails, nothing of this start writes over it, so that its bytes stay for whoever can mend or decipher them (another
/// build's key, say).
bool SaveCopies::setAside(const std::string& path) const {
    if (!isThere(path)) return true;
    if (moveAside(path)) {
        log("The save %s could not be read whole; it is kept as %s", path.c_str(), keptPathOf(path).c_str());
        return true;
    }
    log("The save %s could not be read whole, nor set aside; this run writes nothing over it", path.c_str());
    return false;
}

/// After the main file and its ".bk": the copy of the last good start, else the records of the newest copy that
/// reads at all, which are better than none.
Dictionary* SaveCopies::lastStartOrPartial(Dictionary* saved, Dictionary* lastSaved) const {
    Dictionary* lastStart = KRKeyedArchiver::unarchiveFromFile(settings::kSaveKey, lastStart_);
    if (!lastStart && isThere(lastStart_)) reportUnreadable("LoadBackupUserDataError");
    if (holdsEveryRecord(lastStart)) return lastStart;
    setAside(lastStart_);

    Dictionary* partial = saved ? saved : lastSaved ? lastSaved : lastStart;
    if (!partial) reportUnreadable("LoadUserDataError");
    return partial;
}

} // namespace

DataSource* DataSource::sharedDataSource() {
    if (!sharedStore) sharedStore = new DataSource;
    return sharedStore;
}

void DataSource::saveDataSource() {
    if (sharedStore) sharedStore->save();
}

DataSource::DataSource()
    : appInfo_(makeOwned<AppInfo>()),
      appSetting_(makeOwned<AppSetting>()),
      gameUser_(makeOwned<GameUser>()),
      iapInfo_(makeOwned<IAPInfo>()) {
    SaveCopies copies;
    if (const Dictionary* saved = copies.read()) {
        for (const auto& [key, record] : recordsByKey()) {
            if (const auto* coder = saved->get<KRCoder>(key)) record->initWithCoder(coder);
        }
    }
    maySave_ = copies.maySave();
    appInfo_->updateVersion();
}

void DataSource::save() const {
    if (!maySave_) return;
    auto* records = Dictionary::create();
    for (const auto& [key, record] : recordsByKey()) records->set(key, record);
    KRKeyedArchiver::archiveDictionarytoFile(records, settings::kSaveKey, mainPath());
}

std::vector<std::pair<const char*, KRCoding*>> DataSource::recordsByKey() const {
    return {{kRecordKeys[0], appInfo_},
            {kRecordKeys[1], appSetting_},
            {kRecordKeys[2], gameUser_},
            {kRecordKeys[3], iapInfo_}};
}
