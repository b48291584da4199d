/*
 * Decides when rewarded videos and the rating prompt may be offered. The shop's offer keeps the
 * server time at which it comes back, while the spin and the play-on keep the time of the last
 * view and get a new allowance each calendar day. Asking for views left or for a cool time can
 * change the stored offer, so most of these methods are not const.
 */
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/OnlineConfig.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Date/KRDate.h"

using namespace korvane;

namespace {

const OnlineConfig& limits() {
    return *OnlineConfig::sharedInstance();
}

bool isToday(double time) {
    const KRDate then(time);
    const KRDate now;
    // All three parts are compared, so the same day of another month does not count.
    return then.getYear() == now.getYear() && then.getMonth() == now.getMonth() && then.getDay() == now.getDay();
}

} // namespace

int GameUser::Offer::viewsLeft(int allowance, bool periodOver) {
    // Without a time no period ever ends, so used-up views come back at once.
    if (time <= 0 ? count >= allowance : periodOver) count = 0;
    // Goes below 0 when the count exceeds the allowance, so callers test for less than 1.
    return allowance - count;
}

int GameUser::Offer::viewsLeftToday(int allowance) {
    return viewsLeft(allowance, !isToday(time));
}

double GameUser::Offer::coolTime(int minutes) {
    if (time <= 0) return 0;
    const double now = KRDate::create(true)->getSecondsSince1970();
    // A clock that was set back starts the wait anew instead of prolonging it.
    time = std::min(time, now);
    // With 5 minutes, a view 100 seconds ago gives 200, and one 400 seconds ago gives -100.
    return minutes * 60 - (now - time);
}

VideoForShopStatus GameUser::checkStatusForVideoShop() {
    // Must come first, because the cool time below is reckoned in server time.
    if (!hasServerTime()) return VideoForShopStatus::NoServerTime;
    if (getVideoForShopCoolTime() > 0 || getLimitedTimesForVideoShop() < 1) return VideoForShopStatus::CoolingDown;
    return KRVideoAdHelper::isVideoAdAvailable() ? VideoForShopStatus::Ready : VideoForShopStatus::NoVideo;
}

int GameUser::getLimitedTimesForVideoShop() {
    // The end of the cool time is also the end of the period: after 2 of 2 views, both come back
    // together.
    return shopVideo_.viewsLeft(limits().getVideoForShopMaxTimes(), getVideoForShopCoolTime() <= 0);
}

double GameUser::getVideoForShopCoolTime() const {
    return shopVideo_.time <= 0 ? 0 : std::max(shopVideo_.time - getCurrentServerTimeInterval(), 0.0);
}

VideoForSpinStatus GameUser::checkStatusForVideoSpin() {
    if (unlockLevel_ < limits().getVideoForSpinUnlockLevel()) return VideoForSpinStatus::Locked;
    // The order picks the reason that is reported: a player with no views left gets that answer
    // even while the cool time runs.
    if (getLimitedTimesForVideoSpin() < 1) return VideoForSpinStatus::NoViewsLeft;
    if (getVideoForSpinCoolTime() > 0) return VideoForSpinStatus::CoolingDown;
    return KRVideoAdHelper::isVideoAdAvailable() ? VideoForSpinStatus::Ready : VideoForSpinStatus::NoVideo;
}

int GameUser::getLimitedTimesForVideoSpin() {
    return spinVideo_.viewsLeftToday(limits().getWatchVideoForFreeSpinMaxTimes());
}

double GameUser::getVideoForSpinCoolTime() {
    return spinVideo_.coolTime(limits().getWatchVideoForFreeSpinCoolMinutes());
}

bool GameUser::isFirstTimeWatchVideoForSpin() const {
    // The count alone would not do, since a new day sets it back to 0.
    return spinVideo_.time <= 0 && spinVideo_.count == 0 && spinTimesUntilGetGiftBox_ == 0 && !isGotSpinGiftBox_;
}

bool GameUser::checkWhetherShowPlayOnVideo() {
    // Both limits apply: after a view at 23:50 the new day brings a view at midnight, but the 60
    // minutes last until 00:50.
    return getLimitedTimesForVideoPlayOn() >= 1 && KRVideoAdHelper::isVideoAdAvailable() &&
           getVideoForPlayOnCoolTime() <= 0;
}

int GameUser::getLimitedTimesForVideoPlayOn() {
    return playOnVideo_.viewsLeftToday(limits().getVideoForPlayOnMaxTimes());
}

double GameUser::getVideoForPlayOnCoolTime() {
    return playOnVideo_.coolTime(limits().getWatchVideoForPlayOnCoolMinutes());
}

bool GameUser::checkWhetherCanShowRate() const {
    // The first level that qualifies is 17, and a count of 5 ends the prompts for good unless it
    // is reset.
    return !appInfo().getIsFirstInGame() && unlockLevel_ > 16 && ratePrompt_.count <= 4 &&
           (ratePrompt_.time <= 0 || !isToday(ratePrompt_.time));
}
