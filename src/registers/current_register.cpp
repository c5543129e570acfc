// The payroll register from the employees as they are today.
#include "common/payroll.h"
#include "common/periods.h"
#include "registers/procedures.h"
#include "registers/register.h"

namespace plov {
namespace {

using namespace registers;

/// An employee's time within the period.
struct Stay {
    Date start, end;
    // "R" for leaving within the period, "I" for joining within it, "RI" for both.
    Text mark;

    // Both ends count: from the 1st to the 15th is 15 days.
    int days() const { return end - start + 1; }
};

/// None for someone who was not employed in the period. An ordinary period goes by the contract's end; a settlement
/// goes by the termination date, and also lists those who left before it began.
std::optional<Stay> stayOf(const KAVEL::EMP& EMP, Date first, Date last, bool settlement) {
    const Date leaving = settlement ? EMP.F_RETIRO : EMP.F_VCMT_CONTR;
    // A leaving date equal to the first day passes this test and gives a stay of one day. An empty
    // date is not compared, so an open contract is not taken for one that has ended.
    if (!settlement && (EMP.ESTADO == "R" || (leaving && leaving < first))) return std::nullopt;
    if (EMP.F_ANTIGUEDAD > last) return std::nullopt;
    Stay stay{first, last};
    if (leaving && leaving >= first && leaving <= last) stay = {first, leaving, "R"};
    // Keeps the end and mark set above. In a period from the 1st to the 30th, someone who joined
    // on the 5th and left on the 20th first gets 1 to 20 with "R", then 5 to 20 with "RI": 16
    // days.
    if (EMP.F_ANTIGUEDAD > first) stay = {EMP.F_ANTIGUEDAD, stay.end, stay.mark + 'I'};
    return stay;
}

// Tells whether the employee in run.EMP has at least one LQE row for the starting period. It runs
// a query for each employee asked about.
bool wasSettled(Context& run, const Trace& trace) {
    const Text& employee = run.EMP.EMPLEADO;
    const Text period = periodOf(run.GLO, WhichPeriod::From).joined();
    const Query query{.where = {equals("LQE.EMPLEADO", employee), equals("LQE.PER_PRO_ACUM", period)},
                      .restriction = Restriction::EmployeesOnly,
                      .stop = {"{error} EMPV {driver} {sql}"}};
    const Text asked = concat(" EMP:EMPLEADO ", employee, " LOC:TIPPER D LQEEMPLEADO ", employee, " PERIODO ", period);
    trace(asked);
    // The SQL text is built only when tracing is on, to spare the work for each employee.
    if (trace) trace("FILTRADO BUSCAR LQE ", sqlOf(run, "LQE", query));
    const bool found = select(run, "LQE", query).next();
    trace(" EMP:EMPLEADO ", employee, " SEGUIR# ", found);
    trace(asked, " SEGUIR# ", found);
    return found;
}

double salaryOf(Context& run, IntegralRule rule, const Trace& trace) {
    // Has to run before run.HSL is read for the salary below.
    BRISO::O_CNSHSL(run);
    const double salary = integralSalary(hourlySalary(run.HSL, run.TNM), run.HSL.FACT_PREST, rule);
    trace(" EMP:Empleado ", run.EMP.EMPLEADO, " EMP:F_Ult_Salar ", run.EMP.F_ULT_SALAR, " HSL:SALARIO ",
          run.HSL.SALARIO, " LOC:SALARIO_HOR ", salary, " TNM:Dias_P ", run.TNM.DIAS_P, " TNM:Hrs_Dia ",
          run.TNM.HRS_DIA);
    return salary;
}

Lines linesOf(Context& run, Report& report, const ValueColumns& columns, const Trace& trace) {
    const GlobalFields& GLO = run.GLO;
    const bool settlement = isSettlementPeriod(run, trace);
    // The rule and the kind of period hold for the whole report, so both are read once, ahead of
    // the loop.
    const IntegralRule rule = integralRule(run);
    const Query employees{
        .where = {inPayroll("EMP", GLO), GLO.FILTRADO}, .order = GLO.ORDEN, .stop = {"{sql} {error} EMPV {driver}"}};
    if (trace) trace(" FILTRADO EMPV ", sqlOf(run, "EMP", employees));

    Lines lines;
    // Each row is read into run.EMP, and the helpers called below take the employee from there
    // rather than as an argument.
    for (const auto& EMP : select(run, run.EMP, employees)) {
        trace(" EMP:EMPLEADO ", EMP.EMPLEADO, " EMP:F_RETIRO ", EMP.F_RETIRO, " GLO:F_INICIAL ", GLO.F_INICIAL,
              " EMP:F_VCMT_CONTR ", EMP.F_VCMT_CONTR, " EMP:F_ANTIGUEDAD ", EMP.F_ANTIGUEDAD, " GLO:F_FINAL ",
              GLO.F_FINAL, " LOC:TIPPER ", settlement ? "D" : "N");
        const auto stay = stayOf(EMP, GLO.F_INICIAL, GLO.F_FINAL, settlement);
        // The settlement query comes last, so it is run only for a settlement and only for those
        // with a stay.
        if (!stay || (settlement && !wasSettled(run, trace))) continue;

        GRAV::DISRMPTOINFEMP(run);
        auto line = breakLine<Line>(run);
        line.EMPLEADO = EMP.EMPLEADO;
        line.APENMB = fullName(EMP);
        line.NOVEDAD = stay->mark;
        line.DIAS_LAB = stay->days();
        line.SALARIO_DIA = salaryOf(run, rule, trace);
        report.progress(line.APENMB);
        trace(" EMPLEADO ", line.EMPLEADO, " NOMBRE ", line.APENMB, " GLO:SINVALOR ", GLO.SINVALOR, " ROMPIMIENTO ",
              line.RPMTO, " DESCRIPCION ", line.DESCPMTO);

        // With GLO.SINVALOR the amounts are not worked out, and the line is kept without looking
        // at its total.
        if (!GLO.SINVALOR) {
            const auto base = [&](const Text& grouping) {
                return BRISO::O_BASELQ(run, grouping, EMP.EMPLEADO, BRISO::Measure::Money);
            };
            valueColumns(line, columns, base, trace);
            // Needs the amounts filled in just above. A settlement drops a total of 0 or less,
            // while an ordinary period keeps such a line.
            if (settlement && line.total() <= 0) continue;
        }
        traceValues(trace, " ADD", line);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

void PLOV::RPTPLANILLAEMP(Context& run) {
    Report report{run, {.key = "Plov:RptPlanillaEMP", .driver = Driver::PayrollType}};
    report.body([&] {
        const auto columns = loadColumns(run);
        // Without columns the body ends before the report is opened, so nothing is printed.
        if (!columns) return;
        ReportLayout layout = layoutOf(run, *columns);
        layout.header.reference = "Ref -  Plov:RptPlanillaEMP";
        report.open(layout);

        const Trace trace{run, debugVariable};
        // The lines are all gathered before the first is printed, because they still have to be
        // sorted.
        Lines lines = linesOf(run, report, *columns, trace);
        sortLines(lines, run.GLO);
        for (const Line& line : lines) {
            traceValues(trace, " IMPRIMIR", line);
            report.print(line);
        }
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTPLANILLAEMP)
