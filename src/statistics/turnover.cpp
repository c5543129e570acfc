// Staff turnover: those who were hired between two dates, and then those who left.
#include "statistics/turnover.h"

#include "statistics/employee_pass.h"
#include "statistics/procedures.h"
#include "statistics/seniority.h"

namespace plov {
namespace {

using namespace statistics;

// Hires and terminations share this line; `section` stays blank until printSection sets it, as the
// heading depends on both lists.
struct Line : BreakLine {
    Text section, classification;
    Text employee, name, job, jobDescription;
    Date hired, terminated;
    Decimal salary;
};

ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(240,1510,7938,8927),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)",
        .header = {.title = "Rotación de Personal",
                   .subtitle = field("@s20", &Line::STRING99),
                   .thirdTitle = movementName(GLO.STRING)},
        .body = {.columns = {{"Empleado", "@s15", &Line::employee},
                             {"Apellidos          Nombres", "@s80", &Line::name},
                             {"Ingreso", "@d6.", &Line::hired},
                             {"Retiro", "@d6.", &Line::terminated},
                             {"Basico", "@n12.2", &Line::salary},
                             {"Cargo", "@s5", &Line::job},
                             {"", "@s20", &Line::jobDescription}},
                 .spans = {{"Fechas", 3, 4}},
                 .groups = {{.on = &Line::section,
                             .header = {field("@s20", &Line::section)},
                             .footer = {"Total Empleados", field("@s40", &Line::section), count("@n7")},
                             .pageAfter = GLO.SALTO},
                            {.on = &Line::classification, .header = {field("@s255", &Line::classification)}}},
                 .pageFooter = {"Total General", count("@n9")}},
        .textFile = {.fields = {&Line::employee,
                                &Line::name,
                                {"@d6.", &Line::hired},
                                {"@d6.", &Line::terminated},
                                &Line::salary,
                                &Line::job,
                                &Line::jobDescription,
                                &Line::classification}},
        .exported = {"Reporte Rotacion de Personal",
                     {{"EMPLEADO", "@s20", &Line::employee},
                      {"NOMBRE", "@s80", &Line::name},
                      {"INGRESO", "@d6.", &Line::hired},
                      {"RETIRO", "@d6.", &Line::terminated},
                      {"SALARIO BASICO", "@n12.2", &Line::salary},
                      {"CARGO", "@s20", &Line::job},
                      {"DESCRIPCION", "@s30", &Line::jobDescription},
                      {"Dsc_Clasif", "@S20", &Line::classification}}},
    };
}

// Reads the employee now in `run.EMP`, so it has to be called during the pass, while that record
// is still loaded. `hired` comes from the caller because it may be the seniority date.
Line lineOf(Context& run, Date hired) {
    const KAVEL::EMP& EMP = run.EMP;
    // Runs first, so that breakLine and the reading of GLO.DSC_CLASIF see the context as this call
    // leaves it.
    VEK::VERRMPTO(run);
    auto line = breakLine<Line>(run);
    line.classification = run.GLO.DSC_CLASIF;
    line.employee = EMP.EMPLEADO;
    line.name = fullName(EMP, 80);
    line.job = EMP.OFICIO;
    line.jobDescription = cut(run.find<KAVEL::OFI>(EMP.OFICIO).DESCRIPCION, 30);
    line.hired = hired;
    line.terminated = EMP.F_RETIRO;
    line.salary = Decimal{salaryValue(run, integralRule(run))};
    return line;
}

struct Sections {
    bool hires, terminations;
};

/// "Reingresos" does not look at the state: it lists its hires a second time among the terminations.
Sections sectionsOf(const GlobalFields& GLO, const KAVEL::EMP& EMP, Date hired, bool limitTerminations) {
    const bool isHire = GLO.STRING != movement::terminations && isWithin(hired, GLO.F_D, GLO.F_H);
    // Three cases meet here: "4" copies the hire's answer, "2" gives no terminations, and "1" and
    // "3" take whoever has the state "R". Under "3" an employee hired and gone within the dates is
    // in both sections.
    const bool hasLeft = GLO.STRING == movement::rehires ? isHire : GLO.STRING != movement::hires && EMP.ESTADO == "R";
    // The date limit applies to "4" too: with it, a hire is listed the second time only if
    // F_RETIRO also falls within the dates.
    return {isHire, hasLeft && (!limitTerminations || isWithin(EMP.F_RETIRO, GLO.F_D, GLO.F_H))};
}

// The heading is the outer group's key, so printing one list after the other puts a group total
// between them, and a new page where GLO.SALTO asks for it. The lines are moved out, so a list can
// be printed only once.
void printSection(Report& report, const Text& heading, std::vector<Line>& lines) {
    for (Line& line : lines) {
        line.section = heading;
        report.print(std::move(line));
    }
}

} // namespace

void PLOV::RPTROTEMP(Context& run) {
    Report report{run, {.key = "Plov:RptRotEMP", .securesCancel = true}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        const bool limitTerminations = sameIgnoringCase(trim(limitsTerminations(run)), "S");
        const bool bySeniority = sameIgnoringCase(trim(hiresBySeniority(run)), "S");
        report.open(layoutOf(GLO));
        report.progress("Cargando Datos", {});
        // Employees come in the query's order, hires and terminations mixed; their lines are held
        // here until the pass ends so that each section prints in one piece.
        std::vector<Line> QEMPI, QEMPR;
        const auto sortOut = [&] {
            // The chosen date both decides the section and is printed as Ingreso: with the setting
            // "S", an employee hired in 2020 with seniority from 2015 counts as hired in 2015.
            const Date hired = bySeniority ? run.EMP.F_ANTIGUEDAD : run.EMP.F_INGRESO;
            const Sections listed = sectionsOf(GLO, run.EMP, hired, limitTerminations);
            if (listed.hires) QEMPI.push_back(lineOf(run, hired));
            if (listed.terminations) QEMPR.push_back(lineOf(run, hired));
        };
        const Query employees{.where = {GLO.FILTRADO}, .order = GLO.ORDEN, .stop = {"EMP {driver} {sql}"}};
        readEmployees(run, report, employees, sortOut, {.countStop = StopMessage{"WDUM {driver} {sql}"}});
        // The heading depends on the finished second list: "INGRESOS" shows only when terminations
        // follow.
        printSection(report, QEMPR.empty() ? "" : "INGRESOS", QEMPI);
        printSection(report, "RETIRADOS", QEMPR);
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTROTEMP)
