#pragma once

#include <ctime>

#include "KRKit/Archive/KRCoding.h"

namespace korvane {

/// A moment, in seconds since 1970, with the fields of the local calendar.
class KRDate : public KRCoding {
public:
    /// Now by the engine's clock: in whole seconds, unless `precise`.
    static KRDate* create(bool precise = false);
    static KRDate* now(bool precise = false) { return create(precise); }
    static KRDate* createWithSecondsSince1970(double seconds) { return engine::make<KRDate>(seconds); }
    /// That many seconds after the date; a null date is now.
    static KRDate* createWithSinceDate(const KRDate* date, double seconds);
    static KRDate* createWithSecondsSizeNow(double seconds) { return createWithSinceDate(nullptr, seconds); }

    /// Now, in whole seconds.
    KRDate();
    explicit KRDate(double seconds) : seconds_(seconds) {}

    /// Whether the seconds are finite and within the years that the calendar can count.
    static bool fitsCalendar(double seconds);

    double getSecondsSince1970() const { return seconds_; }
    void addSeconds(double seconds) { seconds_ += seconds; }
    /// A null date is the start of 1970.
    double timeIntervalSinceDate(const KRDate* other) const { return seconds_ - (other ? other->seconds_ : 0); }

    int getYear() const { return calendar().tm_year + kBaseYear; }
    /// 1 to 12.
    int getMonth() const { return calendar().tm_mon + 1; }
    int getDay() const { return calendar().tm_mday; }
    int getHour() const { return calendar().tm_hour; }
    int getMinute() const { return calendar().tm_min; }
    int getSecond() const { return calendar().tm_sec; }
    /// 1 for Monday to 7 for Sunday.
    int getWeekday() const { return (calendar().tm_wday + 6) % 7 + 1; }

    /// A value out of range carries over: day 32 lies in the next month. The fraction of a second is dropped.
    void setYear(int year) { setField(&std::tm::tm_year, year - kBaseYear); }
    void setMonth(int month) { setField(&std::tm::tm_mon, month - 1); }
    void setDay(int day) { setField(&std::tm::tm_mday, day); }
    void setHour(int hour) { setField(&std::tm::tm_hour, hour); }
    void setMinute(int minute) { setField(&std::tm::tm_min, minute); }
    void setSecond(int second) { setField(&std::tm::tm_sec, second); }

    void encodeWithCoder(KRCoder* coder) const override;
    void initWithCoder(const KRCoder* coder) override;

private:
    static constexpr int kBaseYear = 1900;

    /// All zeros for seconds that do not fit the calendar.
    std::tm calendar() const;
    void setField(int std::tm::*field, int value);

    double seconds_;
};

} // namespace korvane
