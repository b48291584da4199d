#include "Foundation/Save/DataSource.h"

#include "BuildSettings.h"
#include "Foundation/Store/IAPInfo.h"
#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Services/KRUmengHelper.h"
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

/// Null for a new player.
Dictionary* readSave() {
    bool ok = true;
    if (auto* saved = KRKeyedArchiver::unarchiveFromFile(settings::kSaveKey, mainPath(), &ok)) {
        KRKeyedArchiver::copyFile(mainPath(), backupPath());
        return saved;
    }
    // Deleting the main file is how a player starts over.
    if (ok) return nullptr;

    auto* backup = KRKeyedArchiver::unarchiveFromFile(settings::kSaveKey, backupPath(), &ok);
    if (!ok) reportUnreadable("LoadBackupUserDataError");
    if (!backup) reportUnreadable("LoadUserDataError");
    return backup;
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
    return {{"appInfo", appInfo_}, {"appSetting", appSetting_}, {"gameUser", gameUser_}, {"iapInfo", iapInfo_}};
}
