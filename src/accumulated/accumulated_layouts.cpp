/*
 * Builds the printed layout, the text file's fields and the export columns of five reports that
 * share one line type. Each public function describes its report in a Design, and layoutOf
 * surrounds that with the common parts: selection notes, amount columns, the outer break on RPMTO
 * and the grand total. Column lists are joined with +, so the order of the operands is the order
 * of the columns.
 */
#include "accumulated/accumulated_layouts.h"

namespace plov::accumulated {
namespace {

using Columns = std::vector<Column>;

// The left operand is taken by value, so joining never alters the shared constant lists.
Columns operator+(Columns first, const Columns& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const Column periodColumn{"Periodo", "@s10",
                          [](const Line& line) { return concat(line.year, " ", line.month, " ", line.period); }};

// layoutOf puts these after a design's own printed columns, so a design lists only what comes
// before the amounts.
const Columns amountColumns{{"Horas", "@n-8.2", &Line::hours, Total::Summed},
                            {"Devengados|Valor", "@n-15.2", &Line::earned, Total::Summed},
                            {"Deduciones|Valor", "@n-15.2", &Line::deducted, Total::Summed},
                            {"Neto", "@n-15.2", &Line::net, Total::Summed}};

// What the text file and the export hold.
const Columns breakFields{{"RPMTO", "@S20", &Line::RPMTO}, {"DESCPMTO", "@S20", &Line::DESCPMTO}};
const Columns employeeFields{{"EMPLEADO", "@S20", &Line::employee}, {"NOMBRE", "@S35", &Line::name}};
const Columns conceptFields{{"CONCEPTO", "@S20", &Line::conceptCode}, {"DESCRIPCION", "@S20", &Line::description}};
const Columns periodFields{
    {"ANO", "@s4", &Line::year}, {"MES", "@s2", &Line::month}, {"PERIODO", "@s2", &Line::period}};
// The net is kept out of this list because the export may put the benefit column between the
// deductions and the net.
const Columns amountFields{
    {"HORAS", "@n-10.2", &Line::hours}, {"DEVENGA", "@n-15.2", &Line::earned}, {"DEDUCE", "@n-15.2", &Line::deducted}};
// This column holds a constant 0 and goes to the export alone; the text file has no such field.
const Columns benefitField{{"VR_BENEFICIO", "@n18.2", constant(0)}};
const Columns netField{{"NETO", "@n-15.2", &Line::net}};

Group conceptGroup() {
    return {.on = &Line::conceptCode,
            .header = {field("@s8", &Line::conceptCode), field("@s30", &Line::description)},
            .footer = {"Total Concepto :", field("@s35", &Line::description), totals()}};
}

// Both employee reports use this group, which is why seniority and termination dates stand in its
// heading and not in their columns.
Group employeeGroup() {
    return {.on = &Line::employee,
            .header = {field("@s12", &Line::employee), field("@s35", &Line::name),
                       Cell{"Fecha de Antiguedad :"}.under(3), field("@d6.", &Line::seniority),
                       "Fecha de Retiro :", field("@d6.", &Line::termination)},
            .footer = {"Total Empleado ", field("@s35", &Line::name), totals()}};
}

/// What sets one report's layout apart.
struct Design {
    Text title, subtitle;
    Text exportTitle;
    Columns printed;           ///< before the amounts
    // Listed from the outside in.
    std::vector<Group> groups; ///< inside the break
    Columns recorded;          ///< before the amounts, in the text file and the export
    // When false the break gets an empty footer; its heading and the grand total remain.
    bool totalsBreak = true;
    bool exportsBenefit = true;
    int detailHeight = 229;
};

// The period bounds and the grouping are read from GLO while the layout is built, so they must be
// set before a report opens. RPMTO and DESCPMTO are fields, taken from the line being printed.
Band selectionNotes(Context& run) {
    const GlobalFields& GLO = run.GLO;
    return {"Seleccion     Desde                Hasta",
            Cell{payrollNote(run)}.right(),
            newRow(),
            concat("Periodo :      ", GLO.ANO_D, " ", GLO.MES_D, " ", GLO.PRD_D, "        ", GLO.ANO_H, " ", GLO.MES_H,
                   " ", GLO.PRD_H),
            Cell{"Agrupacion : " + GLO.AGRUP_CPT_D}.right(),
            newRow(),
            field("@s20", &Line::RPMTO),
            field("@s50", &Line::DESCPMTO)};
}

ReportLayout layoutOf(Context& run, const Design& design) {
    const Band breakTotal{"Total ", field("@s20", &Line::RPMTO), totals()};
    // The break on RPMTO is put in first, which makes it the outermost group, and SALTO decides
    // whether a new page follows it. The export starts with the break's two fields, then the
    // design's own, then the amounts.
    ReportLayout layout{
        .geometry =
            concat("#REPORT,AT(250,1833,7990,8635),PAPER(PAPER:LETTER)#DETAIL,AT(,,,", design.detailHeight, ")"),
        .header = {.title = design.title,
                   .subtitle = design.subtitle,
                   .maker = "Taluvent",
                   .notes = selectionNotes(run)},
        .body = {.columns = design.printed + amountColumns,
                 .groups = {{.on = &Line::RPMTO,
                             .header = {field("@s255", &Line::DESCPMTO)},
                             .footer = design.totalsBreak ? breakTotal : Band{},
                             .pageAfter = run.GLO.SALTO}},
                 .pageFooter = {"Gran Total", totals()}},
        .exported = {design.exportTitle, breakFields + design.recorded + amountFields +
                                             (design.exportsBenefit ? benefitField : Columns{}) + netField}};
    // Appending keeps the nesting: completeByEmployee ends up with RPMTO, then employee, then
    // concept.
    for (const Group& group : design.groups) layout.body.groups.push_back(group);
    // The text file takes only the sources, in the export's order but without the break and
    // benefit fields. For completeByEmployee that is 7 + 3 + 1 = 11 fields, against 14 columns in
    // the export.
    for (const Column& column : design.recorded + amountFields + netField)
        layout.textFile.fields.emplace_back(column.source);
    return layout;
}

} // namespace

// The concept stands in the group's heading, so the first two columns are free for the employee of
// each row.
ReportLayout completeByConcept(Context& run) {
    return layoutOf(run, {.title = "Distribucion de Acumulados",
                          .subtitle = "Completo por Concepto",
                          .exportTitle = "Reporte Informe Completo por Concepto",
                          .printed = {{"Empleado |Concepto", "@s12", &Line::employee},
                                      {"Descripcion", "@s35", &Line::name},
                                      periodColumn},
                          .groups = {conceptGroup()},
                          .recorded = conceptFields + employeeFields + periodFields});
}

ReportLayout completeByEmployee(Context& run) {
    // The heading cells are placed under the first two columns, which have no source in this
    // design, so detail lines show just the period and the amounts. The sums are spelled out
    // instead of using totals() so that hours can have a wider picture, @n-10.2 against the
    // column's @n-8.2.
    const Group concepts{
        .on = &Line::conceptCode,
        .header = {field("@s4", &Line::conceptCode).under(1), field("@s30", &Line::description).under(2)},
        .footer = {Cell{"Total por Concepto :"}.under(2), sum(&Line::hours, "@n-10.2"), sum(&Line::earned),
                   sum(&Line::deducted), sum(&Line::net)}};
    return layoutOf(run, {.title = "Distribucion de Acumulados por Empleado",
                          .subtitle = "Completo por Empleado",
                          .exportTitle = "Reporte Informe Completo por Empleado",
                          .printed = {{"Empleado |Concepto", "@s4"}, {"Descripcion", "@s30"}, periodColumn},
                          .groups = {employeeGroup(), concepts},
                          .recorded = employeeFields + conceptFields + periodFields,
                          .totalsBreak = false});
}

// Its lines are sums over periods, one for each break, concept and employee. A sum keeps the
// period of its first row, so no period is printed or recorded here.
ReportLayout summaryByConcept(Context& run) {
    return layoutOf(run,
                    {.title = "Distribucion de Acumulados",
                     .subtitle = "Resumido por Concepto",
                     .exportTitle = "Reporte Informe Resumido por Concepto",
                     .printed = {{"Empleado |Concepto", "@s12", &Line::employee}, {"Descripcion", "@s35", &Line::name}},
                     .groups = {conceptGroup()},
                     .recorded = conceptFields + employeeFields});
}

// The untitled third column shows the cost centre where the complete report has the period. It is
// printed only: neither the text file nor the export receives it. Detail lines are lower than in
// the other reports, 188 against 229.
ReportLayout summaryByEmployee(Context& run) {
    return layoutOf(run, {.title = "Distribucion de Acumulados por Empleado",
                          .subtitle = "Resumido por Empleado",
                          .exportTitle = "Reporte Informe Resumido por Empleado",
                          .printed = {{"Empleado |Concepto", "@s4", &Line::conceptCode},
                                      {"Descripcion", "@s30", &Line::description},
                                      {"", "@s12", &Line::costCentre}},
                          .groups = {employeeGroup()},
                          .recorded = employeeFields + conceptFields,
                          .totalsBreak = false,
                          .detailHeight = 188});
}

// Each line is already the total of one concept within a break, so there is no inner group and no
// employee. Without the benefit column the export has 2 + 2 + 3 + 1 = 8 columns.
ReportLayout conceptTotals(Context& run) {
    return layoutOf(run, {.title = "Distribucion de Acumulados Resumido",
                          .exportTitle = "Reporte Informe Resumido distribución Acumulados",
                          .printed = {{"Empleado |Concepto", "@s8", &Line::conceptCode},
                                      {"Descripcion", "@s30", &Line::description}},
                          .recorded = conceptFields,
                          .exportsBenefit = false});
}

} // namespace plov::accumulated
