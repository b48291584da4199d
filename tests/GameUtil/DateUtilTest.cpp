/*
 * Checks date texts and fields in a fixed zone two hours behind UTC, where second 5 of 1970 still
 * falls on the last evening of 1969.
 */
#include "GameUtil/DateUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DateUtil, ReadsTheTimeInTheLocalZone) {
    setenv("TZ", "WEST+2", 1);
    tzset();
    EXPECT_EQ(DateUtil::getDateString(5), "1969-12-31 22:00:05");
    EXPECT_EQ(DateUtil::getDateStringWithOutSecond(5), "1969-12-31 22:00");
    EXPECT_EQ(std::tuple(DateUtil::getYear(5), DateUtil::getMonth(5), DateUtil::getDays(5)), std::tuple(1969, 12, 31));
    // A year padded to 200 characters gives an empty text rather than a cut one.
    EXPECT_EQ(DateUtil::getDateString(5, "%200Y"), "");
}
