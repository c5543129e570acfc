#pragma once

#include "runtime/text.h"

#include <compare>
#include <optional>

namespace plov {

/// A day number: 4 is 1 January 1801. 0 is no date; it prints blank, and its year, month and day are 0.
class Date {
public:
    constexpr Date() = default;
    constexpr explicit Date(int dayNumber) : number_{dayNumber} {}

    /// A month or day out of range runs over: (2024, 13, 1) is 1 January 2025, (2024, 3, 0) is 29 February.
    static Date of(int year, int month, int day);

    /// No value unless the three name a real day from 1801 to 9999.
    static std::optional<Date> checked(int year, int month, int day);

    /// Reads YYYY-MM-DD (any time of day after it is ignored), YYYY/MM/DD or YYYYMMDD.
    static std::optional<Date> fromIso(TextView text);

    constexpr int number() const { return number_; }
    int year() const;
    int month() const;
    int day() const;

    /// YYYY-MM-DD, also for day 0.
    Text iso() const;

    constexpr explicit operator bool() const { return number_ > 0; }
    constexpr auto operator<=>(const Date&) const = default;
    constexpr Date operator+(int days) const { return Date{number_ + days}; }
    constexpr Date operator-(int days) const { return Date{number_ - days}; }
    constexpr int operator-(Date earlier) const { return number_ - earlier.number_; }

private:
    int number_ = 0;
};

/// A date with the time of day in hundredths of a second.
struct Moment {
    Date date;
    int time = 0;
};

Moment localNow();

} // namespace plov
