// The disability leave, absences and vacations of each employee that overlap a period.
#include "common/payroll.h"
#include "events/date_rules.h"
#include "events/procedures.h"
#include "frame/report.h"
#include "siblings/shared_values.h"

namespace plov {
namespace {

using namespace events;

// Gathers disability leave, absences and vacations from three tables into one map by employee
// code, then prints them employee by employee. The three add functions each narrow their table in
// SQL by one end of the period and test the overlap in code. Nothing is opened until all three
// have run, because an empty map ends in a message instead of a report. The last date stays empty
// when an absence's end cannot be worked out.
struct Leave {
    Text kind;
    Date first, last;
    Text branch;
};

/// By employee code.
using Leaves = std::map<Text, std::vector<Leave>>;

// The employee's fields are set once by lineOf. The kind and the two leave dates are overwritten
// for each leave.
struct Line : PrintLine {
    Text employee, name, job, costCentre, branch;
    Date hired;
    Text seniority, kind, first, last; ///< these dates are exported as text
};

// The text file and the export both put a leave's last date before its first, the reverse of the
// printed columns. Keep that in mind when matching them by position.
ReportLayout layout() {
    // The two empty columns place the right half of the employee's header.
    const std::vector<Column> columns{
        {"", "@s20", &Line::kind}, {"", "@s10", &Line::first}, {"", "@s10", &Line::last}, {"", "@s35"}, {"", "@s35"}};
    // The numbers given to under() are positions in the column list above: 4 and 5 are the two
    // empty columns, so removing either displaces this header.
    const Band employeeHeader{"Empleado:",
                              field("@s20", &Line::employee),
                              field("@s60", &Line::name),
                              Cell{"Fecha Ingreso:"}.under(4),
                              field("@d17", &Line::hired),
                              Cell{"Fecha Antiguedad:"}.under(5),
                              field("@S10", &Line::seniority),
                              newRow(),
                              "Oficio:",
                              field("@s150", &Line::job),
                              Cell{"Centro de Costo:"}.under(4),
                              field("@s60", &Line::costCentre),
                              Cell{"Sucursal:"}.under(5),
                              field("@s80", &Line::branch)};
    return {
        .geometry = "#REPORT,AT(333,1635,10167,6313),PAPER(PAPER:LETTER)#DETAIL,AT(,,,52)",
        .landscape = true,
        .header = {.title = "Informe de Tiempo No laborado", .countsPages = true, .notes = {rule()}},
        .body = {.columns = columns,
                 .groups = {{.footer = {rule()}}, {.on = &Line::employee, .header = employeeHeader}}},
        .textFile = {.fields = {&Line::employee,
                                &Line::costCentre,
                                &Line::name,
                                &Line::seniority,
                                {"@D6.", &Line::hired},
                                &Line::job,
                                &Line::branch,
                                &Line::kind,
                                &Line::last,
                                &Line::first}},
        .exported = {"Report the VSV",
                     {{":EMPLEADO", "@s20", &Line::employee},
                      {":NOMBRE", "@s60", &Line::name},
                      {":FECHA_ING", "@d17", &Line::hired},
                      {":F_ANTIGUEDAD", "@s10", &Line::seniority},
                      {":CCOSTO", "@s60", &Line::costCentre},
                      {":OFICIO", "@s150", &Line::job},
                      {":SUCURSAL", "@s60", &Line::branch},
                      {":AU:DESCRIP", "@s20", &Line::kind},
                      {":AU:ING", "@s10", &Line::last},
                      {":AU:FECHA_SAL", "@s10", &Line::first}}},
    };
}

/// The classification applies to the place recorded on the leave, not to the employee's present one.
Query leavesWhere(const GlobalFields& GLO, const Text& condition, const Text& thenBy = {}) {
    // The same filter and order go unchanged to INE, APE and VAC, so GLO.FILTRADO and GLO.ORDEN
    // may name just columns that all three tables have, without a table prefix.
    return {.where = {condition, GLO.FILTRADO},
            .order = GLO.ORDEN + ',' + thenBy,
            .restriction = Restriction::EmployeesOnly,
            .stop = {"{error} {driver} {sql}"}};
}

// The SQL drops leave that ended before the period, and overlaps drops what starts after it. For
// March, leave from 10 to 20 April passes the first test and fails the second.
void addDisability(Context& run, const DateRange& period, Leaves& leaves) {
    for (const auto& INE : select(run, run.INE, leavesWhere(run.GLO, "INE.FFINR >= " + FNSQLFMT(period.from))))
        if (period.overlaps(INE.FINIR, INE.FFINR))
            leaves[INE.EMPLEADO].push_back({"Incapacidad", INE.FINIR, INE.FFINR, INE.SUC_CIA});
}

// An absence whose end cannot be worked out is tested by its first day.
void addAbsences(Context& run, const DateRange& period, Leaves& leaves) {
    // The SQL can bound just the start, because the end is not read from the table but worked out
    // from the hours below.
    const Query started = leavesWhere(run.GLO, "APE.FINIR <= " + FNSQLFMT(period.to), "APE.FINIR");
    for (const auto& APE : select(run, run.APE, started)) {
        // Both records must be in the run before workingHoursPerDay is called. An absence whose
        // employee or payroll type is not found is left out.
        if (!run.fetch(run.EMP, APE.EMPLEADO) || !run.fetch(run.TNM, run.EMP.TIPO_NOM)) continue;
        const Date last = lastDayOfAbsence(APE.FINIR, APE.HORAS, workingHoursPerDay(run));
        // The first day replaces a missing end for this test alone. The leave keeps the empty
        // date, so no invented end is printed.
        if (period.overlaps(APE.FINIR, last ? last : APE.FINIR))
            leaves[APE.EMPLEADO].push_back({"Ausencia", APE.FINIR, last, APE.SUC_CIA});
    }
}

// A vacation is tested by the day back at work, and shown up to the day before.
void addVacations(Context& run, const DateRange& period, Leaves& leaves) {
    const Query taken = leavesWhere(run.GLO, differs("VAC.ESTADO", "") + " AND VAC.FREGR >= " + FNSQLFMT(period.from));
    // FREGR is the day back at work: a vacation with FREGR on 16 March is shown as ending on the
    // 15th.
    for (const auto& VAC : select(run, run.VAC, taken))
        if (period.overlaps(VAC.F_SAL_R, VAC.FREGR))
            leaves[VAC.EMPLEADO].push_back({"Vacaciones", VAC.F_SAL_R, VAC.FREGR - 1, VAC.SUC_CIA});
}

// Fills what stays the same for all of an employee's leaves. The branch is passed in because it
// comes from a leave, not from EMP. The job is cut to 80 characters although its pictures allow
// 150.
Line lineOf(Context& run, const Text& employee, const Text& branch) {
    const auto EMP = run.find<KAVEL::EMP>(employee);
    Line line;
    line.employee = employee;
    line.name = fullName(EMP, 60);
    line.job = cut(run.find<KAVEL::OFI>(EMP.OFICIO).DESCRIPCION, 80);
    line.costCentre = cut(run.find<KAVEL::CCO>(EMP.CCOSTO).DESCRIPCION, 60);
    line.branch = cut(branch + ' ' + BRISO::sharedDescription(run, "Sucursal", branch), 80);
    line.hired = EMP.F_INGRESO;
    line.seniority = dateText(EMP.F_ANTIGUEDAD);
    return line;
}

// The branch shown is the one recorded on the employee's first leave.
void printLeaves(Context& run, Report& report, const Leaves& leaves) {
    const Band headings{Cell{"Tipo"}.under(1), Cell{"Fecha Salida"}.under(2), Cell{"Fecha Ingreso"}.under(3)};
    // The map puts employees in order of code, whatever GLO.ORDEN says. That order survives just
    // among one employee's leaves of the same kind.
    for (const auto& [employee, own] : leaves) {
        // An entry is created by adding a leave to it, so front() has something to return.
        Line line = lineOf(run, employee, own.front().branch);
        report.progress(line.name);
        for (const Leave& leave : own) {
            line.kind = leave.kind;
            line.first = dateText(leave.first);
            line.last = dateText(leave.last);
            report.caption(line, headings);
            report.print(line);
        }
    }
}

} // namespace

void PLOV::RPTNO_LABORADO(Context& run) {
    Report report{run, {.key = "Plov:RptNo_laborado"}};
    report.body([&] {
        const DateRange period{run.GLO.FCHINI, run.GLO.FCHFNL};
        Leaves leaves;
        // The order of these three calls is the order of kinds under each employee, and it also
        // decides which leave counts as the first and gives the branch.
        addDisability(run, period, leaves);
        addAbsences(run, period, leaves);
        addVacations(run, period, leaves);
        // Leaves before report.open, so an empty period shows the message and no layout is opened.
        if (leaves.empty())
            return run.message(" Para el rango desde " + dateText(period.from) + " hasta " + dateText(period.to) +
                                   " No existen Novedades No se imprime",
                               {}, Icon::Halt);
        report.open(layout());
        printLeaves(run, report, leaves);
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTNO_LABORADO)
