/*
 * Sets up a new player's belongings and applies the rules for lives, server time, the daily bonus
 * and the first shop pack. Lives go by the local clock alone. The daily bonus goes by server time,
 * which is the local clock plus an offset measured when an answer arrives through the notification
 * centre. Changes stay in memory until the data source saves them.
 */
#include "Foundation/Save/GameUser.h"

#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "KRKit/Date/KRDateKitHelper.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;
using namespace korvane;

namespace {

/// Of each booster that is used during play.
constexpr int kStartPieces = 3;

} // namespace

GameUser::GameUser() {
    // Every booster gets an entry before a save is read, so one that the save lacks keeps these
    // counts.
    for (int id = 1; id <= kBoostCount; ++id) {
        getPropWithID(BoostType{id})->setCount(BoostType{id} >= BoostType::Color ? kStartPieces : 0);
    }
    auto& center = NotificationCenter::shared();
    center.addObserver(this, kNotificationKRDateKitDidLoadServerTime,
                       [this](Object* date) { didReceiveServerTime(dynamic_cast<KRDate*>(date)); });
    center.addObserver(this, kNotificationKRDateKitLoadServerTimeFailed, [this](Object*) { loadServerTimeFailed(); });
}

GameUser::~GameUser() {
    // The observers capture this, so they must not outlive the record.
    NotificationCenter::shared().removeAllObservers(this);
}

Prop* GameUser::getPropWithID(BoostType id) {
    if (!props_.contains(id)) props_.set(id, makeOwned<Prop>(id));
    return props_.get(id);
}

bool GameUser::checkWhetherNeedHelpBooster(int level) {
    for (int id = toInt(BoostType::Color); id <= kBoostCount; ++id) {
        if (getPropWithID(BoostType{id})->getUnlockLevel() == level) return true;
    }
    return false;
}

void GameUser::spendLifeOnLevel() {
    useLife(1);
    if (currentLives_ < kFullLives) addRefreshTime(kSecondsPerLife);
}

void GameUser::addRefreshTime(double seconds) {
    // Periods queue up behind a refill time still ahead: a life spent from 5 at 1000 gives 2800,
    // and a second one at 1600 gives 4600.
    refreshTime_ = static_cast<std::int64_t>(static_cast<double>(std::max(refreshTime_, localTime())) + seconds);
}

void GameUser::addEndlessLifeTime(std::int64_t seconds) {
    // An open window keeps its beginning, and only its end moves.
    if (!checkWhetherShowEndlessLife()) endlessLifeBeginTime_ = endlessLifeEndTime_ = localTime();
    endlessLifeEndTime_ += seconds;
    currentLives_ = std::max(currentLives_, kFullLives);
    refreshTime_ = 0;
}

void GameUser::checkEndlessLifeTime() {
    const std::int64_t now = localTime();
    // Both ends belong to the window. A clock set back to before the beginning closes it too.
    if (now < endlessLifeBeginTime_ || now > endlessLifeEndTime_) endlessLifeBeginTime_ = endlessLifeEndTime_ = 0;
}

bool GameUser::checkWhetherShowEndlessLife() {
    if (endlessLifeBeginTime_ == 0 || endlessLifeEndTime_ == 0) return false;
    // Asking may therefore change the record: an expired window is cleared here.
    checkEndlessLifeTime();
    return endlessLifeEndTime_ != 0;
}

double GameUser::getCurrentServerTimeInterval() const {
    return serverLocalTimeDelta_ + static_cast<double>(localTime());
}

void GameUser::didReceiveServerTime(const KRDate* date) {
    if (!date) return;
    isLoadedServerTime_ = true;
    loadServerTimeFailed_ = false;
    // With 1060 from the server at local 1000 the offset is 60, so local 1010 later reads as 1070.
    serverLocalTimeDelta_ = date->getSecondsSince1970() - static_cast<double>(localTime());
}

bool GameUser::checkWhetherCollectDailyBonus() const {
    return hasServerTime() && (dialyBonusTime_ <= 0 || getCurrentServerTimeInterval() >= dialyBonusTime_);
}

bool GameUser::checkWhetherResetDailyDays() const {
    return hasServerTime() && dialyBonusTime_ > 0 && getCurrentServerTimeInterval() - dialyBonusTime_ >= kSecondsPerDay;
}

bool GameUser::checkWhetherAutoPopDailyLayer() const {
    // Unlike the two checks above, this works from the saved offset when no answer has come in
    // this run.
    return !appInfo().getIsFirstInGame() &&
           getCurrentServerTimeInterval() >= std::max<std::int64_t>(dialyBonusTime_, 1);
}

int GameUser::getShowDefaultBeginLevel() const {
    constexpr int kHighestFirstPack = 5;
    // Coin products count only while no pack was bought: pack 2 gives 3, and pack 5 stays at 5.
    return std::min((payPackLevel_ != 0 ? payPackLevel_ : payLevel_) + 1, kHighestFirstPack);
}
