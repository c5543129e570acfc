// Anniversaries and earlier employment.
#pragma once

#include "dictionary/context.h"

namespace plov::statistics {

inline bool isWithin(Date date, Date from, Date to) {
    return from <= date && date <= to;
}

inline Date monthEnd(int year, int month) {
    return Date::of(year, month + 1, 0);
}

/// The years in which the month and day of `date` fall from `from` to `to`, the latest first. In a common year
/// 29 February counts as the 28th, so that it is in February's list.
std::vector<int> anniversaryYears(Date date, Date from, Date to);

/// The years of service at the latest anniversary from `from` to `to` that is a multiple of five; 0 when there is none.
int quinquennium(Date seniority, Date from, Date to);

/// The periods of employment that began before the present one of `run.EMP`.
std::vector<KAVEL::EMR> earlierEmployment(Context& run);

/// Why the employment of `run.EMP` that ended on its termination date did so; blank when that is not recorded.
Text terminationReason(Context& run);

enum class Ends { CountOne, CountBoth };

/// A period that lacks one of its dates has no days.
int daysOf(const std::vector<KAVEL::EMR>& periods, Ends ends);

} // namespace plov::statistics
