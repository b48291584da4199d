#pragma once

#include "Foundation/Save/AppInfo.h"
#include "Foundation/Save/AppSetting.h"
#include "Foundation/Save/GameUser.h"

class IAPInfo;

/// All that the game remembers between runs, as four records in one enciphered file of the writable folder.
/// Records change in memory; screens save at the moments that matter.
class DataSource {
public:
    /// The first call loads the save.
    static DataSource* sharedDataSource();
    /// Does nothing before the save was loaded.
    static void saveDataSource();

    /// Loads the newest copy of the save that holds every record whole; a new player only when no copy reads.
    DataSource();
    virtual ~DataSource() = default;

    void save() const;

    AppInfo* getAppInfo() const { return appInfo_; }
    AppSetting* getAppSetting() const { return appSetting_; }
    GameUser* getGameUser() const { return gameUser_; }
    IAPInfo* getIAPInfo() const { return iapInfo_; }

private:
    std::vector<std::pair<const char*, korvane::KRCoding*>> recordsByKey() const;

    engine::RefPtr<AppInfo> appInfo_;
    engine::RefPtr<AppSetting> appSetting_;
    engine::RefPtr<GameUser> gameUser_;
    engine::RefPtr<IAPInfo> iapInfo_;
    /// False for a run that found a damaged copy that it could not set aside, and leaves it as it is.
    bool maySave_ = true;
};

// The shared store's records.

inline GameUser& gameUser() {
    return *DataSource::sharedDataSource()->getGameUser();
}
inline AppInfo& appInfo() {
    return *DataSource::sharedDataSource()->getAppInfo();
}
inline AppSetting& appSetting() {
    return *DataSource::sharedDataSource()->getAppSetting();
}
