// Absences that start or end in a range of dates, with their hours paid and their balance.
#include "events/listing.h"
#include "events/procedures.h"

namespace plov {
namespace {

using namespace events;

struct Line : EmployeeLine {
    Text costCentre, number;
    Date first, last;
    Decimal hours, paid, balance;
};

// The employee's code, name and cost centre stand in the header of the inner group, so the first
// column has a title but no source. The text file gives only the first day of an absence, while
// the exported table gives both. The text file's headings and fields are matched by position, so
// change them together.
ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(354,1563,8135,8688),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,188)",
        .header = {.title = "Reporte de Ausencias", .maker = maker},
        .body = {.columns = {{"Empleado", "@s12"},
                             {"Nro", "@s12", &Line::number},
                             {"Inicio", "@d6.", &Line::first},
                             {"Fecha Final", "@D6.", &Line::last},
                             {"HORAS", "@n-_11.2", &Line::hours, Total::Summed},
                             {"Acumulado", "@n-_11.2", &Line::paid, Total::Summed},
                             {"Saldo", "@n-11.2", &Line::balance, Total::Summed}},
                 .groups = {breakGroup(GLO, {"Total ", field("@s100", &Line::DESCPMTO), totals(), rule()}),
                            {.on = &Line::employee,
                             .header = {field("@s12", &Line::employee), field("@s30", &Line::name).under(2),
                                        field("@s30", &Line::costCentre).under(4)},
                             .footer = {"Total ", field("@s30", &Line::name), totals()}}},
                 .pageFooter = {"Total General ", sum(&Line::hours), sum(&Line::paid), sum(&Line::balance, "@n11.2")}},
        .textFile = {.heading = {"Codigo", "Descripcion", "Empleado", "Apellidos y Nombres", "Ausencia",
                                 "Fecha Inicial", "Horas", "Acumulado", "Saldo"},
                     .fields = {&Line::RPMTO,
                                &Line::DESCPMTO,
                                &Line::employee,
                                &Line::name,
                                &Line::number,
                                {"@D6.", &Line::first},
                                {"@n015.2", &Line::hours},
                                {"@n015.2", &Line::paid},
                                {"@n015.2", &Line::balance}}},
        .exported = {"Reporte Informe de Ausencias ",
                     {{"CAMRPMTO", "@S20", &Line::CAMRPMTO},
                      {"EOMPIMIENTO", "@S20", &Line::RPMTO},
                      {"DESCRIPCION ROMPIMIENTO", "@S20", &Line::DESCPMTO},
                      {"EMPLEADO", "@s20", &Line::employee},
                      {"NOMBRE DEL EMPLEADO", "@S20", &Line::name},
                      {"CENTRO DE COSTO", "@s30", &Line::costCentre},
                      {"NUMERO DE LA AUSENCIA", "@N012", &Line::number},
                      {"FECHA DE INICIO", "@d6.", &Line::first},
                      {"FECHA FINAL", "@D6.", &Line::last},
                      {"HORAS", "@n-_7.2", &Line::hours},
                      {"ACUMULADOS PAGADOS", "@n-_7.2", &Line::paid},
                      {"SALDO", "@S20", &Line::balance},
                      {"STRING99", "@S20", &Line::STRING99}}},
    };
}

/// The working day's hours, scaled by the factor of the employee's last raise.
double paidHoursPerDay(Context& run) {
    // Only a raise dated F_ULT_SALAR counts, and the first such row ends the search. With 8
    // payroll hours, a working-day factor of 0.5 and a raise factor of 1, the result is 4.
    for (const KAVEL::HSL& HSL : BRISO::salaryHistory(run, run.EMP.EMPLEADO))
        if (HSL.F_AUMENTO == run.EMP.F_ULT_SALAR) return workingHoursPerDay(run) * BRISO::O_FCTHSL(run, HSL);
    // No raise bears that date, so the working day goes unscaled.
    return workingHoursPerDay(run);
}

// Needs the absence's employee in run.EMP. The cost centre is fetched first because its code and
// description are read from run.CCO below.
Line lineOf(Context& run, const KAVEL::APE& APE) {
    run.fetch(run.CCO, run.EMP.CCOSTO);
    auto line = employeeLine<Line>(run, longName);
    line.costCentre = cut(run.CCO.CCOSTO + ' ' + run.CCO.DESCRIPCION, 30);
    line.number = APE.N_AUSENCIA;
    line.first = APE.F_INI;
    // An absence of 20 hours at 8 a day takes 2.5 days, rounded up to 3, so it ends two days after
    // its first. If the day has no hours, the date stays empty.
    line.last = lastDayOfAbsence(APE.F_INI, APE.HORAS, paidHoursPerDay(run));
    line.hours = Decimal{APE.HORAS};
    line.paid = Decimal{APE.ACUM_PAG};
    // Falls below zero when more has been paid than the absence's hours.
    line.balance = line.hours - line.paid;
    return line;
}

} // namespace

// An absence is selected by full-time days and printed by the employee's own, so it may show an end outside the range.
void PLOV::RPTAPE(Context& run) {
    Report report{run, {.key = "Plov:RptAPE", .progressTitle = "Generación de Reportes", .securesCancel = true}};
    report.body([&] {
        report.open(layoutOf(run.GLO));
        const DateRange range = chosenDates(run.GLO);
        // The query bounds only the first day. The last day is worked out from the hours, so the
        // rest of the range is tested row by row below.
        const Selection started{.condition = "APE.F_INI <= " + FNSQLFMT(range.to), .terminated = Terminated::Always};
        forEachEvent(run, report, run.APE, started, [&](const auto& APE) {
            // For someone who works 4 hours of a payroll day of 8, an absence of 40 hours ends on
            // its fifth day here, but on its tenth in lineOf if the raise factor is 1. If the
            // payroll type has no hours, there is no last day and the first day alone decides.
            if (range.hasEitherEnd(APE.F_INI, lastDayOfAbsence(APE.F_INI, APE.HORAS, payrollHoursPerDay(run))))
                report.print(lineOf(run, APE));
        });
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTAPE)
