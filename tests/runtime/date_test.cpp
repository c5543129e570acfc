/*
 * Checks day numbers, the carrying of months and days beyond their range, and the reading of
 * year-first text, where a day that does not exist must give no date.
 */
#include "runtime/date.h"

#include <gtest/gtest.h>

namespace plov {
namespace {

TEST(Date, CountsDaysFrom1801) {
    EXPECT_EQ(Date::of(1801, 1, 1).number(), 4);
    EXPECT_EQ(Date::of(2001, 1, 1).number(), 4 + 200 * 365 + 49); // 1900 was no leap year
    EXPECT_EQ(Date::of(2024, 13, 1).iso(), "2025-01-01");
    EXPECT_EQ(Date::of(2024, 3, 0).iso(), "2024-02-29");
    // Month -1 counts back from January through month 0, December, to November 2023, whose day 31
    // is 1 December.
    EXPECT_EQ(Date::of(2024, -1, 31).iso(), "2023-12-01");
    EXPECT_EQ(Date{}.year() + Date{}.month() + Date{}.day(), 0);
}

TEST(Date, ReadsOnlyRealDays) {
    for (const char* text : {"2024-02-29", "2024/02/29", "20240229", "2024-02-29 13:05:00", "2024-02-29T00:00"})
        EXPECT_EQ(Date::fromIso(text), Date::of(2024, 2, 29)) << text;
    for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-02/29", "1800-12-31", "2024-2-9", "2024-02-291"})
        EXPECT_FALSE(Date::fromIso(text).has_value()) << text;
}

} // namespace
} // namespace plov
