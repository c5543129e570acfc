/*
 * Describes how three listings of employees between two dates look on paper, in the text file and
 * in the export. A common part gives the title, the date range, the group break and the text
 * file's fields, and each layout then adds its own columns, column spans and export columns. The
 * cells name members or functions of DateLine that are applied to a line when it is printed, so
 * the reports have to fill the line first. Settings such as the dates and the page break are read
 * from GLO while the layout is built, so they must be set before.
 */
#include "statistics/date_layouts.h"

namespace plov::statistics {
namespace {

using Line = DateLine;

const Text nameHeading = "Apellidos          Nombres";
// Goes at the foot of the page in the quinquennium and termination listings; the anniversary
// layout does not use it.
const Band runningCount{"Total General", count("@n9")};

// Keeps 9 characters of the job code for the narrow printed column and for the export of two
// listings. The text file and the quinquennium listing take the whole code.
Text shortJob(const Line& line) {
    return cut(line.job, 9);
}

/// What the three listings share.
ReportLayout listingLayout(const GlobalFields& GLO, Text geometry, Text reference) {
    Cell title = field("@s", [](const Line& line) { return "Cumplimientos Entre Fechas - " + line.STRING99; });
    title.text = "Cumplimientos Entre Fechas"; // names the document
    // Groups break where RPMTO changes, so lines must arrive sorted by group; otherwise a group
    // would be split and get several headers and totals. GLO.SALTO decides whether a new page
    // follows a group.
    return {
        .geometry = std::move(geometry),
        .landscape = true,
        .header = {.title = title,
                   .subtitle = "Cumplimiento segun fecha de : " + GLO.TP_FECHA,
                   .thirdTitle = "Del : " + dateText(GLO.F_D) + "   Al : " + dateText(GLO.F_H),
                   .reference = std::move(reference)},
        .body = {.groups = {{.on = &Line::RPMTO,
                             .header = {field("@s20", &Line::CAMRPMTO), field("@s20", &Line::RPMTO),
                                        field("@s50", &Line::DESCPMTO)},
                             .footer = {"Total Empleados :", count("@n9")},
                             .pageAfter = GLO.SALTO}}},
        .textFile = {.fields = {&Line::RPMTO,
                                &Line::DESCPMTO,
                                &Line::employee,
                                &Line::name,
                                &Line::job,
                                {"@d6.", &Line::hired},
                                {"@d6.", &Line::seniority},
                                {"@d6.", &Line::born},
                                {"@d6.", &Line::terminated},
                                &Line::sex,
                                &Line::payrollType,
                                &Line::payrollClass,
                                {"@n015", &Line::earlierDays},
                                {"@n015", &Line::years},
                                &Line::state}},
        .exported = employmentExport(),
    };
}

// Adds the code and then the description, both headed OFICIO, after whatever employmentExport
// gave.
void exportJobLast(ReportLayout& layout) {
    layout.exported.columns.push_back({"OFICIO", "@s10", &shortJob});
    layout.exported.columns.push_back({"OFICIO", "@s80", &Line::jobDescription});
}

} // namespace

ReportLayout anniversaryLayout(const GlobalFields& GLO) {
    ReportLayout layout = listingLayout(GLO, "#REPORT,AT(271,1542,9719,6438),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)",
                                        "Ref - Grav:RptEMPFch");
    layout.body.columns = {{"Empleado", "@s10", &Line::employee},
                           {nameHeading, "@s35", &Line::name},
                           {"Oficio", "@s10", &shortJob},
                           {"", "@s80", &Line::jobDescription},
                           {"Ingreso", "@d6.", &Line::hired},
                           {"Antiguedad", "@d6.", &Line::seniority},
                           {"Nacimiento ", "@d6.", &Line::born},
                           {"Retiro", "@d6.", &Line::terminated},
                           {"Sexo", "@s1", &Line::sex},
                           {"Nomina", "@s2", &Line::payrollType},
                           {"", "@s2", &Line::payrollClass},
                           {"", "@n5b", &Line::earlierDays},
                           {"", "@n3b", &Line::years},
                           {"Estado", "@s1", &Line::state}};
    // Positions count from 1 and include the columns with an empty heading: Ingreso is 5, after
    // Empleado, the name, the job code and its description, and Retiro is 8. Moving a column means
    // changing these numbers.
    layout.body.spans = {{"Fechas de", 5, 8}};
    exportJobLast(layout);
    return layout;
}

ReportLayout quinquenniumLayout(const GlobalFields& GLO) {
    ReportLayout layout = listingLayout(GLO, "#REPORT,AT(250,1531,10490,6500),PAPER(PAPER:LETTER)#DETAIL,AT(,,,146)",
                                        "Ref - Grav:RptEmpFchq");
    layout.header.countsPages = true;
    // Code and description share one cell here, so the job takes a single column. Pago is derived
    // from the amount: zero gives No, 0.01 or more gives Si.
    layout.body.columns = {{"Empleado", "@s10", &Line::employee},
                           {nameHeading, "@s30", &Line::name},
                           {"Años", "@S3", &Line::quinquennium},
                           {"Oficio", "@s79", [](const Line& line) { return line.job + ' ' + line.jobDescription; }},
                           {"Ingreso", "@d6.", &Line::hired},
                           {"Antiguedad", "@d6.", &Line::seniority},
                           {"Pago", "@s2", [](const Line& line) { return line.paid > 0 ? "Si" : "No"; }},
                           {"Valor", "@n16.2", &Line::paid},
                           {"Retiro", "@d6.", &Line::terminated},
                           {"Nomina", "@s2", &Line::payrollType},
                           {"", "@s2", &Line::payrollClass},
                           {"Estado", "@s1", &Line::state}};
    layout.body.spans = {{"Fechas de", 5, 6}};
    layout.body.pageFooter = runningCount;
    std::vector<Column>& exported = layout.exported.columns;
    // Makes the job the sixth exported column, so employmentExport has to supply at least five;
    // with fewer, the position would lie past the end.
    exported.insert(exported.begin() + 5, {"OFICIO", "@s12", &Line::job});
    return layout;
}

ReportLayout terminationLayout(const GlobalFields& GLO) {
    ReportLayout layout = listingLayout(GLO, "#REPORT,AT(271,1542,10448,6438),PAPER(PAPER:LETTER)#DETAIL,AT(,,,146)",
                                        "Ref - Grav:RptEMPFchRetiro");
    layout.body.columns = {{"Empleado", "@s10", &Line::employee},
                           {nameHeading, "@s35", &Line::name},
                           {"Oficio", "@s10", &shortJob},
                           {"", "@s80", &Line::jobDescription},
                           {"Antiguedad", "@d6.", &Line::seniority},
                           {"Nacimiento ", "@d6.", &Line::born},
                           {"Retiro", "@d6.", &Line::terminated},
                           {"Sexo", "@s1", &Line::sex},
                           {"Mot Retiro", "@s79", &Line::reason},
                           {"Estado", "@s1", &Line::state}};
    // This listing has no Ingreso column, so Antiguedad is the fifth and Retiro the seventh.
    layout.body.spans = {{"Fechas de", 5, 7}};
    layout.body.pageFooter = runningCount;
    exportJobLast(layout);
    return layout;
}

} // namespace plov::statistics
