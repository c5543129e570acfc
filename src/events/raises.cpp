// Employees whose last salary change falls in a range of dates, with the salary that it gave them.
#include "events/listing.h"
#include "events/procedures.h"

namespace plov {
namespace {

using namespace events;

// Lists each chosen employee whose last salary change falls in the range, with the salary set on
// that date. forEachEvent supplies the employee in run.EMP, the salary history is searched for the
// row of that date, and lineOf works out the cycle's and the month's salary from it. The factor
// functions take their records from the run, so lineOf has to load these before it calls them.
struct Line : EmployeeLine {
    Date seniority, raised;
    double cycleSalary = 0, monthSalary = 0;
    Text reasonCode, reason;
    // Summed by the layout to count lines: three printed lines give a total of 3. An employee with
    // two salary rows on the same date counts twice.
    int headcount = 1;
};

// The span numbers count columns from 1, so 4 and 5 put "Salario" over "Ciclo" and "Mensual".
// Inserting a column before them means moving the span as well.
ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(240,1490,7938,8927),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)",
        .header = {.title = "Reporte de Aumentos Salariales", .maker = maker},
        .body = {.columns = {{"Empleado", "@s15", &Line::employee},
                             {"Apellidos          Nombres", "@s35", &Line::name},
                             {"F. Aumento", "@d6.", &Line::raised},
                             {"Ciclo", "@n10.2", &Line::cycleSalary},
                             {"Mensual", "@n12.2", &Line::monthSalary},
                             {"", "@s2", &Line::reasonCode},
                             {"Motivo de Aumento", "@s120", &Line::reason},
                             {"", "@n3b", &Line::headcount, Total::Summed}},
                 .spans = {{"Salario", 4, 5}},
                 .groups = {breakGroup(GLO, {"Total Empleados", field("@s40", &Line::DESCPMTO), totals("@n7")}, "@s20",
                                       "@s50")},
                 .pageFooter = {"Total General", totals("@n9")}},
        .textFile = {.fields = {&Line::RPMTO,
                                &Line::employee,
                                &Line::name,
                                {"@d6.", &Line::raised},
                                {"@n015", &Line::cycleSalary},
                                {"@n015.2", &Line::monthSalary},
                                &Line::reasonCode,
                                &Line::reason}},
        .exported = {"Reporte Hidstoria Salarial por Cod",
                     {{"CAMRPMTO", "@S20", &Line::CAMRPMTO},
                      {"RPMTO", "@S20", &Line::RPMTO},
                      {"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"empleado", "@s20", &Line::employee},
                      {"apenmb", "@S20", &Line::name},
                      {"f_antiguedad", "@d6.", &Line::seniority},
                      {"F_AUMENTO", "@d6.", &Line::raised},
                      {"salarioprd", "@n10.2", &Line::cycleSalary},
                      {"salario", "@n12.2", &Line::monthSalary},
                      {"Cod", "@s20", &Line::reasonCode},
                      {"Desc", "@s30", &Line::reason},
                      {"nro", "@n3", &Line::headcount}}},
    };
}

// The month's salary always takes the working-day factor; the cycle's only where the salary row says so.
Line lineOf(Context& run, const KAVEL::HSL& HSL, IntegralRule rule) {
    // monthlySalaryWithFactors is given nothing but the run, so the salary row and the employee's
    // TNM record must be in place there before it is called.
    run.HSL = HSL;
    run.fetch(run.TNM, run.EMP.TIPO_NOM);
    // With a SALARIO of 1000 and a working-day factor of 0.5, the product is 500, or 1000 when
    // IND_JORNADA is 0. The factor from O_FCTHSL multiplies either result.
    const double workingDay = HSL.IND_JORNADA == 0 ? 1 : BRISO::O_FACTOR(run, run.EMP.JORNADA);
    const double cycle = HSL.SALARIO * workingDay * BRISO::O_FCTHSL(run, HSL);

    auto line = employeeLine<Line>(run, shortName);
    line.seniority = run.EMP.F_ANTIGUEDAD;
    line.raised = HSL.F_AUMENTO;
    // Both salaries go through integralSalary with the same FACT_PREST and rule, which keeps the
    // two columns on one basis.
    line.cycleSalary = integralSalary(cycle, HSL.FACT_PREST, rule);
    line.monthSalary = integralSalary(monthlySalaryWithFactors(run), HSL.FACT_PREST, rule);
    line.reasonCode = HSL.COD_MOTIVO;
    line.reason = run.find<KAVEL::TMT>(HSL.COD_MOTIVO).MOTIVO;
    return line;
}

} // namespace

void PLOV::RPTAUMEN(Context& run) {
    Report report{run, {.key = "Plov:RptAumen"}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        report.open(layoutOf(GLO));
        // Read once, before the loop, so that every line follows the same rule.
        const IntegralRule rule = integralRule(run);
        // The test is on the date of the last change alone. An employee raised in March and again
        // in June is missing from a report for March.
        const Selection raised{.condition = between("EMP.F_ULT_SALAR", GLO.F_D, GLO.F_H),
                               .terminated = Terminated::WhenAsked,
                               .stop = {"{error} HSL {driver} {sql}"}};
        // Passing run.EMP as the buffer makes the employee the visited row itself, so forEachEvent
        // needs neither a join nor a second fetch, and lineOf finds the employee there.
        forEachEvent(run, report, run.EMP, raised, [&](const auto& EMP) {
            // Finds the salary row by its date. If no row has the date of the last change, nothing
            // is printed for the employee.
            for (const KAVEL::HSL& HSL : BRISO::salaryHistory(run, EMP.EMPLEADO))
                if (HSL.F_AUMENTO == EMP.F_ULT_SALAR) report.print(lineOf(run, HSL, rule));
        });
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTAUMEN)
