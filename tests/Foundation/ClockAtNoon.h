#pragma once

#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"

namespace test {

/// Stops the game's clock at noon of a day in UTC, until the test moves it.
struct ClockAtNoon {
    static constexpr std::int64_t kNoon = 1'700'049'600;

    ClockAtNoon() {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Clock::setSource([this] { return static_cast<double>(now); });
    }
    ~ClockAtNoon() { engine::Clock::setSource({}); }

    std::int64_t now = kNoon;
};

} // namespace test
