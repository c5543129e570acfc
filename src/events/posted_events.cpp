// Overtime, other deductions, garnishments and loans: the posted movement of one period, for three kinds of concept.
#include "common/payroll.h"
#include "common/periods.h"
#include "events/procedures.h"
#include "frame/report.h"

namespace plov {
namespace {

// Prints the posted MLQ movement of one period in three reports that differ in layout, condition
// and last sort key. Each entry point passes a PostedEvent to printPostedEvents, which opens the
// layout, selects the rows and drops those that isListed refuses. lineOf turns a remaining row
// into the Line that the layouts read by member pointer, after fetching the employee into run.EMP.
// The title, filter, order and period come from the run's GLO fields, so the caller must set them
// first.
struct Line : BreakLine {
    Text employee, name, conceptCode, description, loan;
    Decimal hours, value;
};

const Text geometry = "#REPORT,AT(250,1667,7990,8802),PAPER(PAPER:LETTER)#DETAIL,AT(,,,229)";
// Shared by all three exports, so a change here renames the garnishment and loan exports too.
const Text exportTitle = "Reporte Informe Completo Normal por Empleado";

// The header shows the break's description and the footer its code, beside the totals of the
// columns marked Total::Summed.
Group breakGroup(const GlobalFields& GLO) {
    return {.on = &Line::RPMTO,
            .header = {field("@s255", &Line::DESCPMTO)},
            .footer = {"Total ", field("@s20", &Line::RPMTO), totals()},
            .pageAfter = GLO.SALTO};
}

// Used for overtime and loans. The amount goes under DEVENGA for both, and the columns these
// reports do not fill are exported as zero to keep their places.
ExportLayout exportWithHours() {
    return {exportTitle,
            {{"EMPLEADO", "@S20", &Line::employee},
             {"NOMBRE", "@S35", &Line::name},
             {"CONCEPTO", "@S20", &Line::conceptCode},
             {"DESCRIPCION", "@S20", &Line::description},
             {"HORAS", "@n-10.2", &Line::hours},
             {"DEVENGA", "@n-15.2", &Line::value},
             {"DEDUCE", "@n-15.2", constant(0)},
             {"VR_BENEFICIO", "@n18.2", constant(0)},
             {"NETO", "@n-15.2", constant(0)}}};
}

// The one layout here with a second group, by employee. The employee's code and name stand in that
// group's header, so the first column has a heading but no field.
ReportLayout overtimeLayout(const GlobalFields& GLO) {
    return {
        .geometry = geometry,
        .header = {.title = GLO.TITUL1, .maker = "Sistema Taluvent"},
        .body = {.columns = {{"Empleado ", "@s12"},
                             {"Concepto", "@s4", &Line::conceptCode},
                             {"Descripcion", "@s30", &Line::description},
                             {"Horas", "@n-8.2", &Line::hours, Total::Summed},
                             {"Valor", "@n-15.2", &Line::value, Total::Summed}},
                 .groups = {breakGroup(GLO),
                            {.on = &Line::employee,
                             .header = {field("@s12", &Line::employee), field("@s35", &Line::name)},
                             .footer = {"Total Empleado ", field("@s35", &Line::name), totals()}}}},
        .textFile = {.fields = {&Line::employee, &Line::name, &Line::conceptCode, &Line::description, &Line::hours,
                                &Line::value}},
        .exported = exportWithHours(),
    };
}

// Has no hours on paper, in the text file or in the export, hence its own column list instead of
// exportWithHours.
ReportLayout garnishmentLayout(const GlobalFields& GLO) {
    return {
        .geometry = geometry,
        .header = {.title = "Reporte de Embargos", .maker = "Sistema Taluvent"},
        .body = {.columns = {{"Empleado ", "@s12", &Line::employee},
                             {"", "@s35", &Line::name},
                             {"Concepto", "@s4", &Line::conceptCode},
                             {"Descripcion", "@s30", &Line::description},
                             {"Valor", "@n-15.2", &Line::value, Total::Summed}},
                 .groups = {breakGroup(GLO)}},
        .textFile = {.fields = {&Line::employee, &Line::name, &Line::conceptCode, &Line::description, &Line::value}},
        .exported = {exportTitle,
                     {{"EMPLEADO", "@S20", &Line::employee},
                      {"NOMBRE", "@S35", &Line::name},
                      {"CONCEPTO", "@S20", &Line::conceptCode},
                      {"DESCRIPCION", "@S20", &Line::description},
                      {"DEVENGA", "@n-15.2", &Line::value}}},
    };
}

// The loan number is printed and written to the text file but is not exported. The hours are the
// reverse: exported, with no printed column.
ReportLayout loanLayout(const GlobalFields& GLO) {
    return {
        .geometry = geometry,
        .header = {.title = "Reporte de Prestamos", .maker = "Sistema Taluvent"},
        .body = {.columns = {{"Empleado ", "@s12", &Line::employee},
                             {"", "@s35", &Line::name},
                             {"Concepto", "@s4", &Line::conceptCode},
                             {"Descripcion", "@s30", &Line::description},
                             {"Nro Prestamo", "@s12", &Line::loan},
                             {"Valor", "@n-15.2", &Line::value, Total::Summed}},
                 .groups = {breakGroup(GLO)}},
        .textFile = {.fields = {&Line::employee, &Line::name, &Line::conceptCode, &Line::description, &Line::loan,
                                &Line::value}},
        .exported = exportWithHours(),
    };
}

/// Ordinary rows count, and those in state "2" of a concept that is paid in kind.
bool isListed(Context& run, const KAVEL::MLQ& MLQ) {
    // The blank state is tested first, so isPaidInKind is asked just about rows that carry some
    // state.
    return isBlank(MLQ.ESTADO) || isPaidInKind(run, MLQ);
}

Line lineOf(Context& run, const KAVEL::MLQ& MLQ) {
    // The row names its employee by code alone. The record has to be in run.EMP before fullName
    // reads it below.
    run.fetch(run.EMP, MLQ.EMPLEADO);
    GRAV::DISRMPTOINF(run);
    auto line = breakLine<Line>(run);
    line.employee = MLQ.EMPLEADO;
    line.name = fullName(run.EMP);
    line.conceptCode = MLQ.CONCEPTO;
    line.description = run.find<KAVEL::CPT>(MLQ.CONCEPTO).DESCRIPCION;
    line.loan = MLQ.N_PRESTAMO;
    // Hours and value are rounded before they reach the report, so the totals add the amounts as
    // printed. Two values of 0.004 print as 0.00 and add up to 0.00, where the unrounded sum would
    // show 0.01.
    line.hours = rounded(MLQ.HORAS, 2);
    line.value = rounded(MLQ.VALOR, 2);
    return line;
}

// What sets one report apart from another. The layout is a function, not a finished layout, so it
// is built from GLO when the report opens. An omitted thenBy stays empty.
struct PostedEvent {
    Text key;
    ReportLayout (*layout)(const GlobalFields&);
    Text condition;
    Text thenBy;
};

void printPostedEvents(Context& run, const PostedEvent& event) {
    Report report{run, {.key = event.key}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        report.open(event.layout(GLO));
        // The join to the employee lets the window's filter and order name EMP columns. GLO.ORDEN
        // comes first, so thenBy arranges just the rows that it leaves equal.
        const Query movement{.from = joinedToEmployee("MLQ"),
                             .where = {inPayroll("MLQ", GLO), inPeriod("MLQ", periodOf(GLO, WhichPeriod::Single)),
                                       event.condition, GLO.FILTRADO},
                             .order = GLO.ORDEN + ',' + event.thenBy};
        for (const auto& MLQ : select(run, run.MLQ, movement)) {
            // Tested before lineOf, so a refused row costs no employee fetch and does not move the
            // progress.
            if (!isListed(run, MLQ)) continue;
            const Line line = lineOf(run, MLQ);
            report.progress(line.name);
            report.print(line);
        }
    });
}

// Selects movement by a property of its concept, through a subquery on CPT. With POL_PERIOD and
// LQ027 it keeps the rows whose concept has LQ027 in that column. The column name enters the SQL
// as it stands, so pass fixed names.
Text conceptWith(const Text& column, const Text& value) {
    return "MLQ.CONCEPTO IN (SELECT CONCEPTO FROM CPT WHERE " + equals(column, value) + ')';
}

} // namespace

// Values are listed as posted: the grouping's signs and percentages play no part.
void PLOV::RPTHEXT(Context& run) {
    printPostedEvents(run, {"Plov:RptHEXT", overtimeLayout, inGrouping("MLQ", run.GLO.AGRUPA)});
}

void PLOV::RPTEBE(Context& run) {
    printPostedEvents(run, {"Plov:RptEBE", garnishmentLayout, conceptWith("POL_PERIOD", "LQ027")});
}

void PLOV::RPTMSP(Context& run) {
    // Two tests apply: the concept must have S in MOD_PREST, and the row itself must pass the one
    // on its loan number. Sorting by that number last keeps a loan's rows together within the
    // window's order.
    printPostedEvents(run, {"Plov:RptMSP", loanLayout,
                            conceptWith("MOD_PREST", "S") + " AND " + differs("MLQ.N_PRESTAMO", ""), "MLQ.N_PRESTAMO"});
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTHEXT)
PLOV_EXPORT(PLOV, RPTEBE)
PLOV_EXPORT(PLOV, RPTMSP)
