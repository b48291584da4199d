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

/// The next save writes over a file that could not be read, and the next good start over its backup; a copy
/// beside them keeps the progress for whoever can mend or decipher it (another build's key, say).
void keepAside(const std::string& path) {
    const std::string kept = path + ".damaged";
    if (KRKeyedArchiver::copyFileWithPosixWay(path, kept)) {
        log("The save %s could not be read whole; it is kept as %s", path.c_str(), kept.c_str());
    } else {
        log("The save %s could not be read whole, nor kept aside", path.c_str());
    }
}

constexpr const char* kRecordKeys[] = {"appInfo", "appSetting", "gameUser", "iapInfo"};

bool holdsEveryRecord(const Dictionary& saved) {
    return std::ranges::all_of(kRecordKeys, [&](const char* key) { return saved.get<KRCoder>(key) != nullptr; });
}

/// Whether a copy of the save holds every record whole; one that is there and does not is kept aside.
bool isWholeElseKeptAside(const Dictionary* saved, const std::string& path) {
    if (saved && holdsEveryRecord(*saved)) return true;
    if (FileSystem::shared().exists(path)) keepAside(path);
    return false;
}

/// The newest copy that holds every record whole: the main file, the backup that each save writes before it, then the
/// copy that the last good start made. Null for a new player.
Dictionary* readSave() {
    const std::string main = mainPath();
    bool ok = true;
    Dictionary* saved = KRKeyedArchiver::unarchiveFileAlone(settings::kSaveKey, main, &ok);
    // Deleting the main file is how a player starts over.
    if (!saved && ok) return nullptr;
    if (isWholeElseKeptAside(saved, main)) {
        KRKeyedArchiver::copyFile(main, backupPath());
        return saved;
    }

    const std::string written = KRKeyedArchiver::backupPathOf(main);
    Dictionary* lastSaved = KRKeyedArchiver::unarchiveBackupOf(settings::kSaveKey, main);
    if (isWholeElseKeptAside(lastSaved, written)) {
        // Mended as an archive mends itself from its backup, the main file is a whole save for the start's copy.
        KRKeyedArchiver::copyFileWithPosixWay(written, main);
        KRKeyedArchiver::copyFile(main, backupPath());
        return lastSaved;
    }

    Dictionary* lastStart = KRKeyedArchiver::unarchiveFromFile(settings::kSaveKey, backupPath(), &ok);
    if (!ok) reportUnreadable("LoadBackupUserDataError");
    if (isWholeElseKeptAside(lastStart, backupPath())) return lastStart;

    // Without a whole copy, the records of the newest one that reads are better than none.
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
    if (const Dictionary* saved = readSave()) {
        for (const auto& [key, record] : recordsByKey()) {
            if (const auto* coder = saved->get<KRCoder>(key)) record->initWithCoder(coder);
        }
    }
    appInfo_->updateVersion();
}

void DataSource::save() const {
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
