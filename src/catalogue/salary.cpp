/*
 * Turns salary rows of the current employee into period, monthly and hourly amounts and wraps them
 * as report lines. salaryOf does the arithmetic, SalaryLine keeps a row beside its amounts, and
 * salaryLines decides which rows become lines. All of it reads `run.EMP`, so the employee must be
 * current before any call.
 */
#include "catalogue/salary.h"

#include "common/payroll.h"

namespace plov::catalogue {

Salary salaryOf(Context& run, const KAVEL::HSL& HSL, SalaryRules rules) {
    const auto TNM = run.find<KAVEL::TNM>(run.EMP.TIPO_NOM);
    const double workingDay = BRISO::O_FACTOR(run, run.EMP.JORNADA);
    const double rowFactor = rules.rowFactor ? BRISO::O_FCTHSL(run, HSL) : 1;
    const IntegralRule rule = rules.integral ? integralRule(run) : IntegralRule::None;
    const auto net = [&](double amount) { return integralSalary(amount, HSL.FACT_PREST, rule); };
    // With SALARIO 1000, a working-day factor of 0.5 and a row factor of 1, the period passes 500
    // to net when IND_JORNADA is set and 1000 when it is 0.
    return {.period = net(HSL.SALARIO * (HSL.IND_JORNADA != 0 ? workingDay : 1) * rowFactor),
            .monthly = net(monthlySalary(HSL, TNM) * workingDay * rowFactor),
            .hourly = net(hourlySalary(HSL, TNM))};
}

double monthlySalaryInForce(Context& run, SalaryRules rules) {
    BRISO::O_CNSHSL(run);
    return salaryOf(run, run.HSL, rules).monthly;
}

SalaryLine::SalaryLine(Context& run, const KAVEL::HSL& row)
    : EmployeeLine{run}, HSL{row}, salary{salaryOf(run, row, {.rowFactor = true, .integral = true})} {}

std::vector<SalaryLine> salaryLines(Context& run, SalaryRows rows) {
    std::vector<SalaryLine> lines;
    if (rows == SalaryRows::All) {
        for (const KAVEL::HSL& HSL : BRISO::salaryHistory(run, run.EMP.EMPLEADO)) lines.emplace_back(run, HSL).NRO = 0;
    } else if (BRISO::O_CNSHSL(run)) {
        lines.emplace_back(run, run.HSL);
    }
    // The blank row keeps an employee without a salary in the listing and guarantees that front()
    // below exists.
    if (lines.empty()) lines.emplace_back(run, KAVEL::HSL{});
    // One line per employee carries 1 and the rest 0, so sums of NRO count employees, not
    // salaries.
    lines.front().NRO = 1;
    return lines;
}

Source raiseDate() {
    return [](const SalaryLine& line) { return line.HSL.F_AUMENTO; };
}

std::vector<Column> afterSalaryDates(const Picture& code, const std::vector<Column>& columns) {
    std::vector<Column> all{{"Empleado", code, onFirstLine(of(&EMP::EMPLEADO))},
                            {nameHeading, "@s35", onFirstLine(&EmployeeLine::name)},
                            {"Antiguedad", "@d6.", onFirstLine(of(&EMP::F_ANTIGUEDAD))},
                            {"Aumento", "@d6.", raiseDate()}};
    all.insert(all.end(), columns.begin(), columns.end());
    return all;
}

} // namespace plov::catalogue
