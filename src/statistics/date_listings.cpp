// The employees who have a birthday, an anniversary, a quinquennium, a hire or a termination between two dates.
#include "common/employees.h"
#include "common/payroll.h"
#include "frame/report.h"
#include "statistics/date_layouts.h"
#include "statistics/procedures.h"
#include "statistics/seniority.h"

#include <algorithm>

namespace plov {
namespace {

using namespace statistics;

/// The line of `run.EMP`, which thereby counts in the break summary.
DateLine lineOf(Context& run, Date seniority) {
    const KAVEL::EMP& EMP = run.EMP;
    // The one employee that VERRMPTO adds to the break summary. Each call adds one, so a report
    // calls this after it has decided to list the employee.
    run.GLO.NEMPLEADOS = 1;
    VEK::VERRMPTO(run);
    auto line = breakLine<DateLine>(run);
    line.takeEmployee(EMP);
    line.name = fullName(EMP);
    line.job = EMP.OFICIO;
    line.jobDescription = cut(run.find<KAVEL::OFI>(EMP.OFICIO).DESCRIPCION, 79);
    line.seniority = seniority;
    line.terminated = EMP.F_RETIRO;
    // Counted to the first day of the range, not to the anniversary itself, and from the date
    // passed in, which may have been moved back.
    line.years = yearsBetween(seniority, run.GLO.F_D);
    return line;
}

/// As the first row of the settlement parameters says.
Ends endsOfPeriods(Context& run) {
    // next() has to succeed before run.VLD can be read; without a row the periods count one end.
    return select(run, run.VLD, {}).next() && run.VLD.INCLUYE_EXTREMOS == "S" ? Ends::CountBoth : Ends::CountOne;
}

/// An employee's seniority, as a kind of date sees it.
struct Service {
    Date seniority;
    std::vector<KAVEL::EMR> earlier;
    int earlierDays = 0;
};

/// With "Verifica Multiples Retiros ?" the kinds that go by seniority move its date back by the earlier employment.
Service serviceOf(Context& run, Ends ends) {
    const Text& kind = run.GLO.TP_FECHA;
    // The ending takes in Antiguedad, General Antiguedad and Fecha Antiguedad.
    const bool movesBack = run.GLO.VEREMR && kind.ends_with("Antiguedad");
    Service service{run.EMP.F_ANTIGUEDAD};
    // Ingreso and Reingreso need the earlier periods for isListed but keep the seniority date as
    // it is; the other kinds that do not move it leave here without reading them.
    if (!movesBack && kind != "Ingreso" && kind != "Reingreso") return service;
    service.earlier = earlierEmployment(run);
    service.earlierDays = daysOf(service.earlier, ends);
    // A seniority of 1 January 2020 with 31 earlier days becomes 1 December 2019.
    if (movesBack) service.seniority = service.seniority - service.earlierDays;
    return service;
}

/// For "Retiro", "Ingreso" and "Reingreso" the window's filter has tested the two dates already.
bool isListed(const GlobalFields& GLO, const KAVEL::EMP& EMP, const Service& service) {
    const Text& kind = GLO.TP_FECHA;
    const Date seniority = service.seniority;
    const auto hasAnniversary = [&](Date date) { return !anniversaryYears(date, GLO.F_D, GLO.F_H).empty(); };
    const auto endedInTime = [&](const KAVEL::EMR& EMR) { return EMR.F_RETIRO <= GLO.F_H; };
    if (kind == "Nacimiento") return hasAnniversary(EMP.F_NACE);
    if (kind == "General Nacimiento") return bool{EMP.F_NACE};
    if (kind == "Antiguedad") return hasAnniversary(seniority);
    if (kind == "General Antiguedad") return bool{seniority};
    if (kind == "Fecha Antiguedad") return seniority && isWithin(seniority, GLO.F_D, GLO.F_H);
    if (kind == "Retiro") return bool{EMP.F_RETIRO};
    // A hire has no earlier period at all, and a rehire, next, needs one that ended by GLO.F_H. An
    // employee whose earlier periods all ended after GLO.F_H is in neither kind.
    if (kind == "Ingreso") return seniority && service.earlier.empty();
    if (kind == "Reingreso") return seniority && std::ranges::any_of(service.earlier, endedInTime);
    // In service by the end of the range, and either without a status or gone within the range:
    // for January, someone who left on the 15th is listed.
    if (kind == "Activos")
        return seniority <= GLO.F_H && (isBlank(EMP.ESTADO) || isWithin(EMP.F_RETIRO, GLO.F_D, GLO.F_H));
    // The kinds that dateKinds sends here are all tested above; a new one would list everyone the
    // query returns until it gets a test.
    return true;
}

struct SummaryLine : PrintLine {
    int employees = 0;
    Text value, description;
};

// Call it after the employees have been read, since run.QRS fills up as lineOf is called.
void printSummary(const Context& run, Report& report) {
    report.beginTable({Cell{"---------------- RESUMEN -------------"}.centered()},
                      {.columns = {{"Total Empleados", "@n9", &SummaryLine::employees},
                                   {run.GLO.STRING99, "@s70", &SummaryLine::value},
                                   {"", "@s40", &SummaryLine::description}}});
    for (const auto& [value, QRS] : run.QRS) {
        SummaryLine line;
        line.employees = QRS.NEMPLEADOS;
        line.value = value;
        line.description = QRS.DESCRIP;
        report.printInTable(line);
    }
}

} // namespace

void GRAV::RPTEMPFCH(Context& run) {
    Report report{run, {.key = "grav:RptEmpFch"}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        const Ends ends = endsOfPeriods(run);
        report.open(anniversaryLayout(GLO));
        for (const auto& EMP : select(run, run.EMP, chosenEmployees(GLO))) {
            report.progress(fullName(EMP));
            const Service service = serviceOf(run, ends);
            if (!isListed(GLO, EMP, service)) continue;
            DateLine line = lineOf(run, service.seniority);
            line.earlierDays = service.earlierDays;
            report.print(line);
        }
        if (!sameIgnoringCase(GLO.CLASIFICA, "No")) printSummary(run, report);
    });
}

void GRAV::RPTEMPFCHQ(Context& run) {
    Report report{run, {.key = "grav:RptEmpFchq"}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        report.open(quinquenniumLayout(GLO));
        for (const auto& EMP : select(run, run.EMP, chosenEmployees(GLO))) {
            report.progress(fullName(EMP));
            // Goes by the date in the employee's record, without earlier employment; 0 means no
            // quinquennium in the range.
            const int years = quinquennium(EMP.F_ANTIGUEDAD, GLO.F_D, GLO.F_H);
            if (years == 0) continue;
            DateLine line = lineOf(run, EMP.F_ANTIGUEDAD);
            line.quinquennium = years;
            // The money for the grouping in GLO.AGRUPA between the two dates, which the layout
            // also turns into Si or No. The window asks for that grouping before it calls this
            // report.
            line.paid = Decimal{BRISO::O_SALPRO(run, GLO.AGRUPA, EMP.EMPLEADO, EMP.TIPO_NOM, EMP.CLASE_NOM, GLO.F_D,
                                                GLO.F_H, BRISO::Measure::Money)};
            report.print(line);
        }
    });
}

void GRAV::RPTEMPFCHRETIRO(Context& run) {
    Report report{run, {.key = "grav:RptEmpFchRetiro"}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        report.open(terminationLayout(GLO));
        // Terminated::Always is asked for because the window proposes GLO.RETIRADOS unticked for
        // this kind. The query makes the whole selection, so the loop skips no one.
        Query terminated = chosenEmployees(GLO, Terminated::Always);
        terminated.where.push_back(equals("EMP.ESTADO", "R") + " AND " + between("EMP.F_RETIRO", GLO.F_D, GLO.F_H));
        for (const auto& EMP : select(run, run.EMP, terminated)) {
            DateLine line = lineOf(run, EMP.F_ANTIGUEDAD);
            line.reason = terminationReason(run);
            report.progress(line.name);
            report.print(line);
        }
    });
}

} // namespace plov

PLOV_EXPORT(GRAV, RPTEMPFCH)
PLOV_EXPORT(GRAV, RPTEMPFCHQ)
PLOV_EXPORT(GRAV, RPTEMPFCHRETIRO)
