#include "KRKit/Date/KRDate.h"

#include <cmath>

#include "KRKit/Archive/KRCoder.h"
#include "engine/core/Clock.h"

namespace korvane {
namespace {

constexpr const char* kSecondsKey = "seconds";
/// A little short of 2^31 years, where the calendar's count of years overflows.
constexpr double kCalendarReach = 6.7e16;

} // namespace

KRDate* KRDate::create(bool precise) {
    return precise ? createWithSecondsSince1970(engine::Clock::now()) : engine::make<KRDate>();
}

KRDate* KRDate::createWithSinceDate(const KRDate* date, double seconds) {
    return createWithSecondsSince1970((date ? date : now())->seconds_ + seconds);
}

KRDate::KRDate() : seconds_(std::floor(engine::Clock::now())) {}

bool KRDate::fitsCalendar(double seconds) {
    return std::abs(seconds) < kCalendarReach;
}

void KRDate::encodeWithCoder(KRCoder* coder) const {
    coder->encodeDoubleForKey(seconds_, kSecondsKey);
}

void KRDate::initWithCoder(const KRCoder* coder) {
    const double saved = coder->decodeDoubleForKey(kSecondsKey, seconds_);
    if (fitsCalendar(saved)) seconds_ = saved;
}

std::tm KRDate::calendar() const {
    std::tm fields{};
    if (fitsCalendar(seconds_)) {
        const auto whole = static_cast<std::time_t>(seconds_);
        localtime_r(&whole, &fields);
    }
    return fields;
}

void KRDate::setField(int std::tm::*field, int value) {
    if (!fitsCalendar(seconds_)) return;
    std::tm wanted = calendar();
    wanted.*field = value;

    std::tm reached = wanted;
    std::time_t seconds = std::mktime(&reached);
    if (reached.tm_isdst != wanted.tm_isdst) {
        // The change crossed into or out of summer time, which would move the clock's reading by an hour.
        wanted.tm_isdst = -1;
        seconds = std::mktime(&wanted);
    }
    if (seconds != -1) seconds_ = static_cast<double>(seconds);
}

} // namespace korvane
