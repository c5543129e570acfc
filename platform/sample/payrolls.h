// The two payrolls and their calendar.
#pragma once

#include "dictionary/tables.h"

namespace plov::sample {

// Payroll types. Both have the one class.
inline constexpr const char* fortnightly = "01";
inline constexpr const char* monthly = "02";
inline constexpr const char* payrollClass = "01";

inline constexpr int hoursPerDay = 8;
inline constexpr int hoursPerMonth = 240;

inline int periodsPerMonth(TextView payrollType) {
    return payrollType == fortnightly ? 2 : 1;
}

/// Every period of 2023 and 2024, in the order of their key.
const std::vector<KAVEL::CPR>& periods();

/// Whether the period runs to the end of 2024. Those have the most movement.
bool isLast(const KAVEL::CPR& period);

/// The period of kind "D", which pays those who left in the last fortnight.
const KAVEL::CPR& settlementPeriod();

/// Year, month and period run together.
Text periodKey(const KAVEL::CPR& period);

} // namespace plov::sample
