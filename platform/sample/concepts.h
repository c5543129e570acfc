// The codes of the payroll concepts. Earnings begin with 1, deductions with 2.
#pragma once

#include "runtime/text.h"

namespace plov::sample::concepts {

inline constexpr TextView salary = "1000", integralSalary = "1005", additionalContract = "1010";
inline constexpr TextView dayOvertime = "1100", nightOvertime = "1105", nightPremium = "1110", sundayWork = "1115";
inline constexpr TextView transport = "1200", meals = "1205", vehicle = "1210";
inline constexpr TextView commission = "1300", bonus = "1305";
inline constexpr TextView serviceBonus = "1400", christmasBonus = "1405";
inline constexpr TextView vacationPay = "1500", severance = "1505";
inline constexpr TextView vouchers = "1600", healthPlan = "1700";
inline constexpr TextView health = "2000", pension = "2005", solidarity = "2010", withholding = "2100";
inline constexpr TextView companyLoan = "2200", bankLoan = "2205", garnishment = "2300", childSupport = "2305";
inline constexpr TextView savings = "2400", extraSavings = "2405", unionDues = "2410";
inline constexpr TextView lifeInsurance = "2500", funeralPlan = "2505", canteen = "2510";

/// What the company adds to an employee's savings. It is never posted: an employee variable holds it.
inline constexpr TextView companySavings = "3400";

/// What the concept multiplies the hourly rate by; 0 when it is not paid by the hour.
double hourlyFactor(TextView code);

} // namespace plov::sample::concepts
