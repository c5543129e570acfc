// Payroll rules that reports of several kinds share.
#pragma once

#include "dictionary/context.h"

namespace plov {

/// Surname, a blank and given names, cut to `width`.
Text fullName(const KAVEL::EMP& EMP, std::size_t width = 35);

/// An age or a seniority, in years of 365 days, with their fraction; 0 when either date is missing.
Decimal yearsBetween(Date start, Date end);

/// The salary for one hour.
double hourlySalary(const KAVEL::HSL& HSL, const KAVEL::TNM& TNM);

/// The salary for a full-time month.
double monthlySalary(const KAVEL::HSL& HSL, const KAVEL::TNM& TNM);

/// The same for `run.HSL` and `run.TNM`, by the factors of the working day of `run.EMP` and of the salary row.
double monthlySalaryWithFactors(Context& run);

/// The share of an amount that a grouping's row takes where a percentage of 0 leaves it whole. Settlement bases differ:
/// see BRISO::weighted.
double shareOrWhole(const KAVEL::CAD& CAD);

/// Whether a posted row is in state "2" and its concept's `variable` marks it as a payment in kind.
bool isPaidInKind(Context& run, const KAVEL::MLQ& MLQ, TextView variable = "Rpt:Especie");

/// How the benefit factor is taken out of an integral salary: the system variable 'HSL:TIPO_INTEGRAL'.
enum class IntegralRule { None, Subtract, Divide, Inverse };
IntegralRule integralRule(Context& run);

/// An amount of a salary whose benefit percentage is `FACT_PREST`; unchanged unless that is above 0.
double integralSalary(double amount, double FACT_PREST, IntegralRule rule);

/// The monthly salary, with its factors, that is in force for `run.EMP`. Leaves its rows in `run.HSL` and `run.TNM`.
double salaryValue(Context& run, IntegralRule rule);

} // namespace plov
