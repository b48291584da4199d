/*
 * Formats times and picks out their calendar parts, starting each time from the local breakdown in
 * localParts.
 */
#include "GameUtil/DateUtil.h"

namespace {

std::tm localParts(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

} // namespace

std::string DateUtil::getDateString(std::time_t time, const char* format) {
    const std::tm parts = localParts(time);
    char text[100];
    // strftime returns the length written, or 0 when the text does not fit, so the undefined
    // buffer is never read.
    return {text, std::strftime(text, sizeof text, format, &parts)};
}

std::string DateUtil::getDateStringWithOutSecond(std::time_t time) {
    return getDateString(time, "%Y-%m-%d %H:%M");
}

int DateUtil::getYear(std::time_t time) {
    return localParts(time).tm_year + 1900;
}

int DateUtil::getMonth(std::time_t time) {
    return localParts(time).tm_mon + 1;
}

int DateUtil::getDays(std::time_t time) {
    return localParts(time).tm_mday;
}
