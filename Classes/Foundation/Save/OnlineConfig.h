/*
 * Supplies the fixed limits that GameUser's offer rules compare against, through one shared
 * constant object.
 */
#pragma once

/// The limits of the rewarded-video offers. "Times" are views a day.
class OnlineConfig {
public:
    static const OnlineConfig* sharedInstance() {
        // Built on the first call and owned by the function, so callers must not delete it.
        static const OnlineConfig config;
        return &config;
    }

    int getWatchVideoForFreeSpinMaxTimes() const { return 10; }
    int getWatchVideoForFreeSpinCoolMinutes() const { return 5; }
    int getVideoForSpinUnlockLevel() const { return 10; }
    int getVideoForPlayOnMaxTimes() const { return 1; }
    int getWatchVideoForPlayOnCoolMinutes() const { return 60; }
    int getVideoForShopMaxTimes() const { return 2; }
    int getWatchVideoForShopCoolMinutes() const { return 60; }
};
