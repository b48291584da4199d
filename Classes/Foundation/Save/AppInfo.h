#pragma once

#include <algorithm>

#include "Foundation/GameCodes.h"
#include "Foundation/Save/SavedRecord.h"

/// Counters and flags about the app's use: its version, starts, rating, ads, and the streak of failures after which a
/// booster is suggested. The streak is not saved.
class AppInfo : public SavedRecord {
public:
    static std::string currentAppVersion();
    static std::string appName();
    /// The version that ran last.
    const std::string& localAppVersion() const { return localAppVersion_; }
    /// Stores the running version; true when it differs.
    bool updateVersion();

    /// No save was found in this run.
    bool getIsNewUser() const { return isNewUser_; }
    void setIsNewUser(bool value) { isNewUser_ = value; }
    /// Neither the map nor a level has ever been on screen.
    bool getIsFirstInGame() const { return isFirstInGame_; }
    void setIsFirstInGame(bool value) { isFirstInGame_ = value; }
    bool getIsReportResolution() const { return isReportResolution_; }
    void setIsReportResolution(bool value) { isReportResolution_ = value; }

    // Ads

    bool getDidRemoveAd() const { return didRemoveAd_; }
    void setDidRemoveAd(bool value) { didRemoveAd_ = value; }
    /// Seconds of play towards the next interstitial.
    float getPlayTimesForAd() const { return playTimesForAd_; }
    void setPlayTimesForAd(float value) { playTimesForAd_ = value; }
    /// Returns the new total.
    float addPlayTimesForAd(float seconds) { return playTimesForAd_ += seconds; }

    // Rating

    /// Counts from 1 to 11, round and round, until the player has rated.
    void addStartGameTimes();
    int getStartGameTimes() const { return startGameTimes_; }
    void resetStarGameTimes() { startGameTimes_ = 0; }
    /// On the 5th and the 10th start, unless the player has rated or declined.
    bool checkWhetherShowRateAlert() const;
    bool getDidRate() const { return didRate_; }
    void setDidRate(bool value) { didRate_ = value; }
    bool getCanRateReward() const { return canRateReward_; }
    void setCanRateReward(bool value) { canRateReward_ = value; }
    int getShowRatePlayTimes() const { return showRatePlayTimes_; }
    void setShowRatePlayTimes(int value) { showRatePlayTimes_ = std::min(value, 10); }
    int getPlayGameTimes() const { return playGameTimes_; }
    void setPlayGameTimes(int value) { playGameTimes_ = value; }
    int getOverShowRatePlayTimes() const { return overShowRatePlayTimes_; }
    void setOverShowRatePlayTimes(int value) { overShowRatePlayTimes_ = std::min(value, 20); }
    void addOverShowRatePlayTimes();
    int getOverPlayGameTimes() const { return overPlayGameTimes_; }
    void setOverPlayGameTimes(int value) { overPlayGameTimes_ = value; }

    // The booster hint

    /// Counts a failure; another level starts a new streak.
    void addUseBoostHelpData(int level);
    bool checkWhetherShowUseBoostHelp(int level) const;
    void resetUseBoostHelpData() { streak_ = {}; }
    /// After the hint was shown.
    void resetGuideData();
    int getFailedLevel() const { return streak_.level; }
    int getFailedTimes() const { return streak_.failures; }
    BoostType getGuideBoostID() const { return streak_.guideBoost; }
    void setGuideBoostID(BoostType boost) { streak_.guideBoost = boost; }
    int getGuideTimes() const { return streak_.guides; }
    void addGuideTimes() { ++streak_.guides; }

private:
    struct FailureStreak {
        int level = 0;
        int failures = 0;
        BoostType guideBoost = BoostType::None;
        int guides = 0;
    };

    void codeFields(Fields& fields) override;

    std::string localAppVersion_;
    bool isNewUser_ = true;
    bool isFirstInGame_ = true;
    bool isReportResolution_ = false;
    bool didRemoveAd_ = false;
    float playTimesForAd_ = 0;
    int startGameTimes_ = 0;
    bool didRate_ = false;
    bool canRateReward_ = false;
    int showRatePlayTimes_ = 3;
    int playGameTimes_ = 0;
    int overShowRatePlayTimes_ = 5;
    int overPlayGameTimes_ = 0;
    int overShowTimes_ = 0;
    FailureStreak streak_;
};
