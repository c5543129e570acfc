// The salary as the catalogue shows it, and the walk over an employee's salary rows.
#pragma once

#include "catalogue/listing.h"

namespace plov::catalogue {

struct Salary {
    double period = 0, monthly = 0, hourly = 0;
};

struct SalaryRules {
    bool rowFactor; ///< the factor of the salary row counts
    bool integral;  ///< the benefit factor is taken out of an integral salary
};

/// Of a salary row of `run.EMP`. The month always takes the working-day factor, the period only when the row says so,
/// and the hour takes neither that nor the row's factor.
Salary salaryOf(Context& run, const KAVEL::HSL& HSL, SalaryRules rules);

/// By the row in force; 0 without one.
double monthlySalaryInForce(Context& run, SalaryRules rules);

enum class SalaryRows { All, InForce };

struct SalaryLine : EmployeeLine {
    SalaryLine(Context& run, const KAVEL::HSL& row);

    KAVEL::HSL HSL; ///< blank when the employee has none
    Salary salary;
};

/// A line for each of those rows of `run.EMP`, oldest first; one with a blank row when there is none.
std::vector<SalaryLine> salaryLines(Context& run, SalaryRows rows);

/// The date from which the line's salary holds.
Source raiseDate();

/// The employee's code, name and seniority on the first line, and the date of each salary, followed by `columns`.
std::vector<Column> afterSalaryDates(const Picture& code, const std::vector<Column>& columns);

} // namespace plov::catalogue
