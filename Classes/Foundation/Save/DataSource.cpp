#include "Foundation/Save/DataSource.h"

#include <algorithm>

#include "BuildSettings.h"
#include "Foundation/Store/IAPInfo.h"
#include "KRKit/Archive/KRArchiveCopies.h"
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

constexpr const char* kRecordKeys[] = {"appInfo", "appSetting", "gameUser", "iapInfo"};

bool holdsEveryRecord(const Dictionary* saved) {
    return saved &&
           std::ranges::all_of(kRecordKeys, [&](const char* key) { return saved->get<KRCoder>(key) != nullptr; });
}

/// One start's look at the three copies of the save: the main file and the ".bk" that each save writes before it,
/// which the archives' own rules choose between, and the copy that the last good start made, the one to fall back on
/// when neither of them holds every record whole.
class SaveCopies {
public:
    /// Null for a new player.
    Dictionary* read();
    /// False when a copy that a save writes over is still in its place.
    bool maySave() const { return maySave_; }

private:
    void refreshLastStartFrom(const std::string& copy, const std::string& bytes) const;
    Dictionary* lastStartOrPartial(Dictionary* partial) const;

    const std::string main_ = mainPath();
    const std::string lastStart_ = backupPath();
    bool maySave_ = true;
};

Dictionary* SaveCopies::read() {
    KRArchiveCopies copies(main_, settings::kSaveKey, holdsEveryRecord, {lastStart_});
    Dictionary* saved = copies.read();
    maySave_ = copies.mayWrite();
    if (saved) {
        refreshLastStartFrom(copies.usedPath(), copies.usedBytes());
        return saved;
    }
    // Whatever is left of a save is recovered; starting over is removing the whole data folder.
    if (!copies.foundAny() && !isThere(lastStart_)) return nullptr;
    return lastStartOrPartial(copies.partial());
}

/// The Java half's copy renames its draft over the file, which only a folder refuses; a link or a pipe goes aside
/// too, as at the other copies. A whole copy that differs, one put back by hand, say, is kept first, by a copy, so
/// that the start's copy is still there if the Java half fails.
void SaveCopies::refreshLastStartFrom(const std::string& copy, const std::string& bytes) const {
    std::string lastStartBytes;
    const KRCopySeen lastStart = KRArchiveCopies::look(lastStart_, lastStartBytes);
    if (lastStart.kind == KRCopyKind::Unusable) {
        KRArchiveCopies::setAside(lastStart_, KRCopyFate::Damaged);
    } else if (lastStart.kind == KRCopyKind::File && lastStartBytes != bytes &&
               holdsEveryRecord(KRKeyedArchiver::open(lastStartBytes, settings::kSaveKey, lastStart_).root)) {
        const std::string kept = lastStart_ + ".kept";
        if (!FileSystem::shared().write(kept, lastStartBytes)) {
            log("%s differs from the copy that the start goes on from, and cannot be kept; this run writes nothing "
                "over it",
                lastStart_.c_str());
            return;
        }
        log("%s differs from the copy that the start goes on from; it is kept as %s", lastStart_.c_str(), kept.c_str());
    }
    KRKeyedArchiver::copyFile(copy, lastStart_);
}

/// After the main file and its ".bk": the copy of the last good start, else the records of the newest copy that
/// reads at all, which are better than none.
Dictionary* SaveCopies::lastStartOrPartial(Dictionary* partial) const {
    // Never read through a link, like the other copies.
    Dictionary* lastStart = FileSystem::shared().kindAt(lastStart_) == PathKind::File
                                ? KRKeyedArchiver::unarchiveFromFile(settings::kSaveKey, lastStart_)
                                : nullptr;
    if (!lastStart && isThere(lastStart_)) reportUnreadable("LoadBackupUserDataError");
    if (holdsEveryRecord(lastStart)) return lastStart;
    KRArchiveCopies::setAside(lastStart_, KRCopyFate::Damaged);

    if (!partial) partial = lastStart;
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
