#pragma once

#include <ctime>
#include <string>

/// Texts and parts of a date in local time. Times are seconds since 1970.
class DateUtil {
public:
    /// `format` is strftime's. Empty when the text would be longer than 99 characters.
    static std::string getDateString(std::time_t time, const char* format = "%Y-%m-%d %H:%M:%S");
    static std::string getDateStringWithOutSecond(std::time_t time);

    static int getYear(std::time_t time);
    /// 1 to 12.
    static int getMonth(std::time_t time);
    /// The day of the month, from 1.
    static int getDays(std::time_t time);
};
