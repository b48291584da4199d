/*
 * Works out lives from one stored moment, the refresh time at which the player would be full
 * again. refillLives turns the time left until then into missing lives, and giveLives moves that
 * moment earlier by one period for each life.
 */
#include "Dialogs/TopBar/LifeClock.h"

#include <algorithm>

#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "engine/core/Log.h"

namespace {

constexpr std::int64_t kPeriod = GameUser::kSecondsPerLife;

} // namespace

bool livesAreFull() {
    return gameUser().getCurrentLives() >= GameUser::kFullLives;
}

void checkLifeRefreshTime(GameUser& user) {
    // The longest wait the missing lives can justify; a device clock set back would otherwise
    // stretch it.
    const std::int64_t latest = localTime() + kPeriod * (GameUser::kFullLives - user.getCurrentLives());
    if (user.getRefreshTime() > latest) user.setRefreshTime(latest);
}

int refillLives(GameUser& user) {
    if (user.getCurrentLives() >= GameUser::kFullLives) return 0;
    checkLifeRefreshTime(user);

    const std::int64_t remaining = std::max<std::int64_t>(user.getRefreshTime() - localTime(), 0);
    // Rounded up, since a period that has begun still owes its life: with periods of 1800 seconds,
    // 2000 seconds left mean 2 missing lives and a return value of 200.
    const int missing = static_cast<int>((remaining + kPeriod - 1) / kPeriod);
    user.setCurrentLives(std::max(user.getCurrentLives(), GameUser::kFullLives - missing));
    if (missing == 0) user.setRefreshTime(0);
    return static_cast<int>(remaining % kPeriod);
}

void giveLives(GameUser& user, int lives) {
    user.addLife(lives);
    user.setRefreshTime(user.getCurrentLives() < GameUser::kFullLives ? user.getRefreshTime() - lives * kPeriod : 0);
}

std::string clockText(double seconds) {
    // Fractions are cut off: 3725.9 becomes 01:02:05.
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    return engine::format("%.2lld:%.2lld:%.2lld", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string countdownText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::string clock =
        engine::format("%.2d:%.2d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return seconds < 3600 ? clock : std::to_string(seconds / 3600) + ":" + clock;
}
