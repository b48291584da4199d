/*
 * Counts starts and failures, decides from them when to ask for a rating or suggest a booster, and
 * codes the saved counters by key. A start has to be counted before the rating check, which looks
 * for exact counts. Failures on one level build up a streak that showing the hint partly clears.
 */
#include "Foundation/Save/AppInfo.h"

#include "Foundation/Save/DataSource.h"
#include "KRKit/Services/KRGameCommon.h"

using korvane::KRGameCommon;

std::string AppInfo::currentAppVersion() {
    return KRGameCommon::getAppVersion()->str();
}

std::string AppInfo::appName() {
    return KRGameCommon::getAppName()->str();
}

bool AppInfo::updateVersion() {
    const std::string running = currentAppVersion();
    // The exchange stores the running version and yields the old one, so a second call in the same
    // run returns false.
    return std::exchange(localAppVersion_, running) != running;
}

void AppInfo::addStartGameTimes() {
    if (!didRate_) startGameTimes_ = startGameTimes_ > 10 ? 1 : startGameTimes_ + 1;
}

bool AppInfo::checkWhetherShowRateAlert() const {
    return !didRate_ && !gameUser().getIsNoEyeOnOurGame() && (startGameTimes_ == 5 || startGameTimes_ == 10);
}

void AppInfo::addOverShowRatePlayTimes() {
    // The step uses the count before it goes up: 15 at first, then 20, then 25. The 64-bit operand
    // keeps the product from overflowing an int.
    overShowRatePlayTimes_ = countAfter(overShowRatePlayTimes_, std::int64_t{overShowTimes_} * 5 + 15);
    ++overShowTimes_;
}

void AppInfo::addUseBoostHelpData(int level) {
    // Fields not named here return to their defaults, so the number of hints shown starts over
    // too.
    if (level != streak_.level) streak_ = {.level = level};
    ++streak_.failures;
}

bool AppInfo::checkWhetherShowUseBoostHelp(int level) const {
    // Takes a fourth failure on the same level; hint counts 0 to 2 pass, 3 does not.
    return streak_.guides <= 2 && level == streak_.level && streak_.failures > 3;
}

void AppInfo::resetGuideData() {
    // Failures return to 0, so another hint takes four more.
    streak_ = {.level = streak_.level, .guides = streak_.guides + 1};
}

void AppInfo::codeFields(Fields& fields) {
    // Being read means that a save exists. The version is set before its field is coded; further
    // down it would replace the one just read.
    if (fields.reader) {
        isNewUser_ = false;
        localAppVersion_ = "1.0.1";
    }
    fields.code("localAppVersion", localAppVersion_);
    fields.code("didRate", didRate_);
    fields.code("showRatePlayTimes", showRatePlayTimes_);
    fields.code("playGameTimes", playGameTimes_);
    fields.code("didRemoveAd", didRemoveAd_);
    fields.code("canRateReward", canRateReward_);
    fields.code("overPlayGameTimes", overPlayGameTimes_);
    fields.code("overShowRatePlayTimes", overShowRatePlayTimes_);
    fields.code("overShowTimes", overShowTimes_);

    // This one flag is stored as an integer.
    int firstInGame = isFirstInGame_;
    fields.code("isFirstInGame", firstInGame);
    // Reading changes only the local integer, so it has to be copied back; after writing this
    // changes nothing.
    isFirstInGame_ = firstInGame != 0;

    fields.code("playTimesForAd", playTimesForAd_);
    fields.code("m_nStarGameTimes", startGameTimes_);
    fields.code("isReportResolution", isReportResolution_);
}
