/*
 * Sends the new player's events in strict turn, using three counters that also go into the save.
 * startStep_ is the level whose start is due, finishStep_ the last level started and mapStep_ the
 * last level finished. The splash screen makes startStep_ 1; starting, finishing and returning
 * from level 1 then raise finishStep_ to 1, mapStep_ to 1 and startStep_ to 2.
 */
#include "Foundation/Save/NewUserReport.h"

#include "KRKit/Services/KRUmengHelper.h"
#include "engine/core/Log.h"

using engine::format;

namespace {

constexpr int kLastReportedLevel = 50;

void report(const std::string& detail) {
    korvane::KRUmengHelper::event("NewUser", {{"NewUserDetail", detail}});
}

} // namespace

void NewUserReport::reportOnSplashLayer() {
    if (finished_ || mapStep_ > 0 || startStep_ > 0 || finishStep_ > 0) return;
    report("NewUserEnter");
    ++startStep_;
}

void NewUserReport::reportStartLevel(int level) {
    if (finished_ || mapStep_ >= startStep_ || level != startStep_ || finishStep_ >= startStep_) return;
    report(format("StartLevel%d", level));
    ++finishStep_;
}

void NewUserReport::reportFinishLevel(int level) {
    // Finishing a later level ends the funnel, even with steps still outstanding.
    if (level > kLastReportedLevel) finished_ = true;
    if (finished_ || mapStep_ >= finishStep_ || level != finishStep_ || level < startStep_) return;
    report(format("FinishLevel%d", level));
    ++mapStep_;
    finished_ = level == kLastReportedLevel;
}

void NewUserReport::reportOnMapLayer() {
    if (finished_ || mapStep_ < startStep_ || mapStep_ <= 0) return;
    report(format("MapFromLevel%d", mapStep_));
    ++startStep_;
}

void NewUserReport::codeFields(Fields& fields) {
    fields.code("endReport", finished_);
    // The flag must be coded first, since the steps are skipped once it is set.
    if (finished_) return;
    fields.code("mapReportStep", mapStep_);
    fields.code("levelStartStep", startStep_);
    fields.code("levelFinishStep", finishStep_);
}
