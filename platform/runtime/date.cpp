/*
 * Turns calendar dates into day numbers and back, with std::chrono doing the calendar work. Every
 * conversion is a distance from `dayZero`. Text is read by `fromIso`, which leaves the judgement
 * of its figures to `checked`; that builds the date with the lenient `of` and looks whether it ran
 * over.
 */
#include "runtime/date.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace plov {
namespace {

namespace chrono = std::chrono;

// 28 December 1800, so that 1 January 1801 gets number 4.
constexpr chrono::sys_days dayZero = chrono::sys_days{chrono::year{1801} / 1 / 1} - chrono::days{4};

chrono::year_month_day civil(int number) {
    return dayZero + chrono::days{number};
}

/// -1 unless the text is all digits.
int digitsAt(TextView text, std::size_t first, std::size_t count) {
    unsigned value = 0;
    const char* end = text.data() + first + count;
    // Reading into an unsigned refuses a minus sign, and a stop before the end means a stray
    // character. The -1 then fails the range tests in `checked`.
    return std::from_chars(text.data() + first, end, value).ptr == end ? static_cast<int>(value) : -1;
}

} // namespace

Date Date::of(int year, int month, int day) {
    // Months are carried into the year first, and days are counted on from the 1st: (2024, 14, 31)
    // is 1 February 2025 plus 30 days, 3 March.
    const auto first = (chrono::year{year} / 1 + chrono::months{month - 1}) / 1;
    return Date{static_cast<int>((chrono::sys_days{first} - dayZero).count()) + day - 1};
}

std::optional<Date> Date::checked(int year, int month, int day) {
    if (year < 1801 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const Date date = of(year, month, day);
    // Every month has 28 days; a later day that does not exist comes back changed, as 30 February
    // 2023 becomes 2 March.
    return day <= 28 || date.day() == day ? std::optional{date} : std::nullopt;
}

std::optional<Date> Date::fromIso(TextView text) {
    if (text.size() == 8) return checked(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2));
    if (text.size() < 10 || (text[4] != '-' && text[4] != '/') || text[7] != text[4]) return std::nullopt;
    if (text.size() > 10 && text[10] != ' ' && text[10] != 'T') return std::nullopt;
    return checked(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
}

int Date::year() const {
    return *this ? int{civil(number_).year()} : 0;
}

int Date::month() const {
    return *this ? static_cast<int>(unsigned{civil(number_).month()}) : 0;
}

int Date::day() const {
    return *this ? static_cast<int>(unsigned{civil(number_).day()}) : 0;
}

Text Date::iso() const {
    // Does not test for a missing date: day 0 prints 1800-12-28.
    const auto date = civil(number_);
    return padLeft(std::to_string(int{date.year()}), 4, '0') + '-' +
           padLeft(std::to_string(unsigned{date.month()}), 2, '0') + '-' +
           padLeft(std::to_string(unsigned{date.day()}), 2, '0');
}

Moment localNow() {
    // The clock is read once, so that date and time belong to the same instant even around
    // midnight.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {Date::of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100};
}

} // namespace plov
