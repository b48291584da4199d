#pragma once

#include <cstdint>

#include "KRKit/Date/KRDate.h"

/// Now on the local clock, in whole seconds since 1970.
inline std::int64_t localTime() {
    return static_cast<std::int64_t>(korvane::KRDate().getSecondsSince1970());
}

/// The start of the next local day, by the calendar: when the clocks go back, 24 hours after one midnight is still the
/// same day.
inline double nextMidnight(double time) {
    korvane::KRDate date(time);
    date.setHour(0);
    date.setMinute(0);
    date.setSecond(0);
    date.setDay(date.getDay() + 1);
    return date.getSecondsSince1970();
}
