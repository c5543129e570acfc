// The page, the text file and the export of the four registers.
#include "registers/register.h"

namespace plov::registers {
namespace {

// The printed page. Its group starts anew when RPMTO changes, so it relies on lines arriving
// sorted by that field; `pageAfter` decides whether a break also ends the page.
Body bodyOf(const RegisterKind& kind, const ValueColumns& columns, bool pageAfter) {
    Band heading{field("@s255", &Line::DESCPMTO)};
    // By agreement the header shows the break's code ahead of its description; by payroll type the
    // description stands alone.
    if (kind.byAgreement) heading.insert(heading.begin(), field("@s255", &Line::RPMTO));
    Body body{.columns = {{"EMPLEADO", "@s12", &Line::EMPLEADO},
                          {"NOMBRE", "@s40", &Line::APENMB},
                          {"DIAS|LAB", "@n4", &Line::DIAS_LAB},
                          {"SALARIO|DIA", "@n9.2", &Line::SALARIO_DIA}},
              .ruled = true,
              .groups = {{.on = &Line::RPMTO, .header = heading, .footer = {totals("@n10B")}, .pageAfter = pageAfter}}};
    // The bar splits a heading into its two lines, each cut to 8 characters to fit the narrow
    // column: DEVENGADO becomes DEVENGAD. The last column, at index 14, gets a picture one place
    // wider because it holds the line's total.
    for (std::size_t at = 0; at < columnCount; ++at)
        body.columns.push_back({cut(columns[at].PRMCOL, 8) + '|' + cut(columns[at].SGDCOL, 8),
                                at + 1 < columnCount ? "@n-9b" : "@n-10b", element(&Line::VLRAGR, at), Total::Summed});
    return body;
}

// Whoever reads the text file depends on the order of the fields. The first two are the agreement
// and its description, or else the break and its description.
TextLayout textFileOf(const RegisterKind& kind) {
    std::vector<TextField> fields{kind.byAgreement ? &Line::CONVENIO : &Line::RPMTO,
                                  kind.byAgreement ? &Line::DESCCNV : &Line::DESCPMTO,
                                  &Line::EMPLEADO,
                                  &Line::APENMB,
                                  {"@n014", &Line::DIAS_LAB},
                                  {"@n015", &Line::SALARIO_DIA}};
    // NOVEDAD stands ahead of the values and so moves them by one place: the historic register by
    // payroll type has 21 fields, the others 22.
    if (!kind.isHistoricByPayroll()) fields.emplace_back(&Line::NOVEDAD);
    for (std::size_t at = 0; at < columnCount; ++at) fields.emplace_back("@n015", element(&Line::VLRAGR, at));
    return {.fields = fields};
}

ExportLayout exportOf(const RegisterKind& kind) {
    std::vector<Column> columns{{"DESCRIPCION", "@s30", &Line::DESCPMTO}};
    // Replaces the single description column instead of adding to it, so an export by agreement
    // starts with two columns.
    if (kind.byAgreement) columns = {{"RPMTO", "@s255", &Line::RPMTO}, {"DESRMPTO", "@s255", &Line::DESCPMTO}};
    columns.insert(columns.end(), {{"EMPLEADO", "@s20", &Line::EMPLEADO},
                                   {"NOMBRE", "@s40", &Line::APENMB},
                                   {"DIAS_LAB", "@n4", &Line::DIAS_LAB},
                                   {"SALARIO_DIA", "@n9.2", &Line::SALARIO_DIA}});
    if (!kind.isHistoricByPayroll()) columns.push_back({"NOVEDAD", "@s4", &Line::NOVEDAD});
    // The names run from VLRAGR1 to VLRAGR15 whatever the definition's headings are, so the
    // exported columns keep their names from one definition to another.
    for (std::size_t at = 0; at < columnCount; ++at)
        columns.push_back({concat("VLRAGR", at + 1), "@n10.2", element(&Line::VLRAGR, at)});
    return {"Reporte Informe Completo de Columnario", columns};
}

} // namespace

// The period and dates in the notes come from the global fields, not from the sheet, so the window
// must have set them before the report runs.
ReportLayout layoutOf(Context& run, const RegisterKind& kind, const ValueColumns& columns) {
    const GlobalFields& GLO = run.GLO;
    return {.geometry = concat("#REPORT,AT(125,1656,13604,", kind.bodyHeight,
                               "),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,271)"),
            .header = {.title = "Planilla de Pagos",
                       .reference = kind.reference,
                       .timeLabel = "",
                       .notes = {payrollNote(run), newRow(), "Periodo :", GLO.ANO_D, GLO.MES_D, GLO.PRD_D, "Del",
                                 dateText(GLO.F_D), "Al", dateText(GLO.F_H)}},
            .body = bodyOf(kind, columns, GLO.SALTO),
            .textFile = textFileOf(kind),
            .exported = exportOf(kind)};
}

} // namespace plov::registers
