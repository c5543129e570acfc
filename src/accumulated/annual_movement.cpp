/*
 * Turns monthly sums from the database into one table in memory: employees, with twelve values for
 * a concept. A period comes from calendarYear or twelveMonthsTo, sumsOfSource picks the table and
 * condition for it, and readAnnualMovement folds the rows into employees and concepts. The fold
 * needs the row order that monthlySums asks for, so the sort by name has to wait until the rows
 * are read.
 */
#include "accumulated/annual_movement.h"

#include "common/payroll.h"
#include "common/periods.h"

#include <algorithm>

namespace plov::accumulated {
namespace {

Text inMonths(const Text& table, const AnnualPeriod& period) {
    // The period must hold at least one month: front and back of an empty vector are undefined.
    const auto &first = period.months.front(), &last = period.months.back();
    Text years = between(table + ".ANO", first.ANO, last.ANO);
    if (period.isCalendarYear) return years;
    // The year range alone would let in the months before the start and after the end. For the
    // twelve months to March 2024 the joined bounds are 202304 and 202403, which compare rightly
    // as text because a month has two digits.
    return years + " AND " + between(table + ".ANO," + table + ".MES", first.ANO + first.MES, last.ANO + last.MES);
}

/// Posted payments in kind (state "2") are left out.
Records<KAVEL::MLQ> sumsOfSource(Context& run, const AnnualPeriod& period) {
    if (!sameIgnoringCase(run.GLO.TIP_DAT, "Liquidacion")) return monthlySums(run, "ACU", inMonths("ACU", period));
    // Grouping by state as well can split a concept's month into several rows, which
    // readAnnualMovement adds up again.
    return monthlySums(run, "MLQ", inMonths("MLQ", period) + " AND MLQ.ESTADO <> '2'", "MLQ.ESTADO");
}

// The values go in by position, so they must follow the field order of AnnualEmployee.
AnnualEmployee employeeOf(const KAVEL::EMP& EMP) {
    return {fullName(EMP, 80), EMP.EMPLEADO, EMP.OFICIO, EMP.SUC_CIA, EMP.CCOSTO};
}

AnnualConcept conceptOf(Context& run, const Text& code) {
    const auto CPT = run.find<KAVEL::CPT>(code);
    return {sameIgnoringCase(BRISO::VARCPTGEN(run, code, "Rpt:Beneficio"), "S"), CPT.TIPO, CPT.DESCRIPCION, code};
}

/// Every employee gets every concept of the run, 0 where nothing was posted. The file's writer fills those in as it
/// goes, but the clerk sees the two phases of it, each with its bar, and may cancel them.
void showCompletion(const AnnualMovement& movement, Progress& progress) {
    std::vector<const AnnualConcept*> byDescription;
    for (const AnnualConcept& item : movement.concepts) byDescription.push_back(&item);
    std::ranges::stable_sort(byDescription, {}, &AnnualConcept::description);
    for (std::size_t done = 0; const AnnualConcept* item : byDescription) {
        progress.reached(++done, byDescription.size());
        progress.say("Cargando Concepto  ", item->description);
    }
    for (std::size_t done = 0; const AnnualEmployee& employee : movement.employees) { // by code
        progress.reached(++done, movement.employees.size());
        progress.say("Cargando Movimiento ", employee.name);
    }
}

} // namespace

Records<KAVEL::MLQ> monthlySums(Context& run, const Text& table, const Text& condition, const Text& alsoBy) {
    const GlobalFields& GLO = run.GLO;
    // The same list is selected, grouped by and ordered by, which keeps an employee's rows
    // together.
    Text key = replaceAll("#.EMPLEADO,#.ANO,#.MES,#.CONCEPTO", "#", table);
    appendTo(key, ",", alsoBy);
    const Query query{.columns = key + ",SUM(" + table + ".VALOR) AS VALOR",
                      .from = joinedToEmployee(table) + " JOIN CPT ON " + table + ".CONCEPTO = CPT.CONCEPTO",
                      .where = {between(table + ".EMPLEADO", GLO.DESDE, GLO.HASTA), inPayroll(table, GLO), condition},
                      .groupBy = key,
                      .order = key,
                      .stop = {"{driver}", false}};
    return {select(run, table, query), run.MLQ};
}

AnnualPeriod calendarYear(const Text& year) {
    AnnualPeriod period{.isCalendarYear = true};
    for (int month = 1; month <= 12; ++month) period.months.push_back({year, format(month, "@n02")});
    return period;
}

AnnualPeriod twelveMonthsTo(int year, int month) {
    AnnualPeriod period;
    // For March 2024 the counter runs from 4 to 15: 4 to 12 are months of 2023, and 13 to 15
    // become 01 to 03 of 2024.
    for (int each = month + 1; each <= month + 12; ++each)
        period.months.push_back({concat(each > 12 ? year : year - 1), format(each > 12 ? each - 12 : each, "@n02")});
    return period;
}

AnnualMovement readAnnualMovement(Context& run, const AnnualPeriod& period, Progress& progress) {
    AnnualMovement movement;
    auto& employees = movement.employees;
    for (const auto& row : sumsOfSource(run, period)) {
        // Comparing with the last employee is enough, since the rows come ordered by employee.
        if (employees.empty() || employees.back().code != row.EMPLEADO) {
            employees.push_back(employeeOf(run.find<KAVEL::EMP>(row.EMPLEADO)));
            progress.say("Cargando Datos para  ", employees.back().name);
        }
        const AnnualConcept item = conceptOf(run, row.CONCEPTO);
        // This comes before the insert, so a benefit seen only in rows with a state gets no entry
        // among the concepts.
        if (item.isBenefit && !isBlank(row.ESTADO)) continue;
        movement.concepts.insert(item);
        const auto month = std::ranges::find(period.months, AnnualPeriod::Month{row.ANO, row.MES});
        if (month != period.months.end())
            employees.back().values[row.CONCEPTO].at(static_cast<std::size_t>(month - period.months.begin())) +=
                Decimal{row.VALOR};
    }
    showCompletion(movement, progress);
    sortOnce(employees, [&](const AnnualEmployee& employee) { return run.names->key(employee.name); });
    return movement;
}

} // namespace plov::accumulated
