// The summary of each employee's record, and the two listings that go on from it: personal data and payroll data.
#include "catalogue/procedures.h"
#include "catalogue/salary.h"

namespace plov {
namespace {

using namespace catalogue;

// Builds three employee listings from shared pieces: a summary, and the personal and payroll
// listings that add a second row to it. summaryTable, summaryFile and summaryExport give the
// printed columns, the text file and the export of the summary; the longer layouts extend copies
// of these, except that the personal export is built on its own. ruledOff then turns the two
// printed rows into one detail band. PersonalLine and PayrollLine add the values that have to be
// looked up or computed. In the text files the headings and fields are parallel lists, so both
// must grow in the same order.
template <class T>
void extend(std::vector<T>& list, std::initializer_list<std::type_identity_t<T>> more) {
    // T comes from the list alone, because std::type_identity_t keeps the second parameter out of
    // deduction. That is what lets callers pass braced values and have them converted to the
    // element type.
    list.insert(list.end(), more);
}

// The name heading and the job column are parameters because the listings differ in them. The span
// "Fechas de" counts columns from 1 and covers 4 to 7, from Ingreso to Nacimiento; a column
// inserted before them means moving the span too.
Table summaryTable(const Text& names, Column job) {
    return {.columns = {{"Empleado", "@s12", of(&EMP::EMPLEADO)},
                        {names, "@s35", &EmployeeLine::name},
                        std::move(job),
                        {"Ingreso", "@d6.", of(&EMP::F_INGRESO)},
                        {"Antiguedad", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                        {"Retiro", "@d6.", of(&EMP::F_RETIRO)},
                        {"Nacimiento", "@d6.", of(&EMP::F_NACE)},
                        {"Sexo", "@s1", of(&EMP::SEXO)},
                        {"Estado", "@s1", of(&EMP::ESTADO)}},
            .spans = {{"Fechas de", 4, 7}}};
}

// Eleven headings for eleven fields, matched by position. The job is written as its code, also in
// the personal listing, where the paper shows the description as well.
TextLayout summaryFile() {
    return {.heading = {"Codigo", "Descripcion", "Empleado", "Apellidos Nombres", "Oficio", "Fecha de Ingreso",
                        "Fecha de Antiguedad", "Fecha de Retiro", "Fecha de nacimiento", "Sexo", "Estado"},
            .fields = {&BreakLine::RPMTO,
                       &BreakLine::DESCPMTO,
                       of(&EMP::EMPLEADO),
                       &EmployeeLine::name,
                       of(&EMP::OFICIO),
                       {"@d6.", of(&EMP::F_INGRESO)},
                       {"@d6.", of(&EMP::F_ANTIGUEDAD)},
                       {"@d6.", of(&EMP::F_RETIRO)},
                       {"@d6.", of(&EMP::F_NACE)},
                       of(&EMP::SEXO),
                       of(&EMP::ESTADO)}};
}

// Appends to the end of the list, so the place of the four dates depends on when it is called.
void addExportedDates(std::vector<Column>& columns) {
    extend(columns, {{"FECHA DE INGRESO", "@d6.", of(&EMP::F_INGRESO)},
                     {"FECHA  ANTIGüEDAD", "@d6.", of(&EMP::F_ANTIGUEDAD)},
                     {"FECHA DE RETIRO", "@d6.", of(&EMP::F_RETIRO)},
                     {"FECHA DE NACIMIENTO", "@d6.", of(&EMP::F_NACE)}});
}

// The columns of the break come first, then the employee. The heading of the name is a parameter
// because the summary and the payroll export word it differently.
std::vector<Column> summaryExport(const Text& names) {
    std::vector<Column> columns = afterBreakColumns({{"CóDIGO DE EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                                                     {names, "@S20", &EmployeeLine::name},
                                                     {"OFICIO", "@s12", of(&EMP::OFICIO)}});
    // Called between the two lists so that the dates fall after the job and before the sex.
    addExportedDates(columns);
    extend(columns, {{"SEXO", "@s1", of(&EMP::SEXO)}, {"ÈSTADO EMPLEADO", "@s1", of(&EMP::ESTADO)}});
    return columns;
}

ReportLayout summaryLayout(Context& run) {
    return {.geometry = "#REPORT,AT(344,1625,7813,8344),PAPER(PAPER:LETTER)#DETAIL,AT(10,,7833,219)",
            .header = catalogueHeader("Datos Resumidos", "Ref - Vek:Nom637F"),
            .body = countingLines(run.GLO, summaryTable(nameHeading, {"Oficio", "@s12", of(&EMP::OFICIO)})),
            .textFile = summaryFile(),
            .exported = {"Reporte Datos Resumidos", summaryExport("apenmb")}};
}

/// A rule between employees who take two rows each.
Body ruledOff(Body body) {
    // Counts on through both rows, because places are numbered across the whole body. With nine
    // columns in the first row, the second starts at 10: it ends at 19 in the personal listing and
    // at 24 in the payroll one.
    int number = 0;
    // Needs at least one entry in moreRows, and lays out only the first. The loop runs over copies
    // of the two rows, so adding to the detail does not disturb it.
    for (const auto& row : {body.columns, body.moreRows.front()}) {
        // The cell takes its picture and source from the column, so the headings and the values
        // below them cannot drift apart.
        for (const Column& column : row) body.detail.push_back(field(column.picture, column.source).under(++number));
        body.detail.push_back(newRow());
    }
    // Comes last, so that it closes the employee's second row.
    body.detail.push_back(rule());
    return body;
}

// The base is built first, as the job is put together from the employee it holds.
struct PersonalLine : EmployeeLine {
    explicit PersonalLine(Context& run)
        : EmployeeLine{run}, job{employee.OFICIO + ' ' + run.find<KAVEL::OFI>(employee.OFICIO).DESCRIPCION} {}

    // The code, a space and the description; only the printed column uses it.
    Text job;
};

ReportLayout personalLayout(Context& run) {
    // The only listing that passes a job column with the description, at @s30 instead of @s12.
    Table table = summaryTable("Apellidos y Nombres", {"Oficio", "@s30", &PersonalLine::job});
    // The second printed row: ten columns, of which three have a blank heading. ruledOff places
    // them at 10 to 19.
    table.moreRows = {{{"Direccion", "@s30", of(&EMP::DIRECCION)},
                       {"Telefono", "@s12", of(&EMP::TELEFONO)},
                       {"Ciudad", "@s5", of(&EMP::CIUDAD)},
                       {"", "@s1", of(&EMP::CLASE_DOCTO)},
                       {"", "@s2", of(&EMP::BARRIO)},
                       {"Docto Identidad", "@s12", of(&EMP::DOCTO_IDENT)},
                       {"", "@s5", of(&EMP::EXPEDIDO_EN)},
                       {"E. Civil", "@s2", of(&EMP::EST_CIVIL)},
                       {"Nro Hijos", "@n2", of(&EMP::NRO_HIJOS)},
                       {"Pers. A Cargo", "@n2", of(&EMP::P_CARGO)}}};
    table.underlinedHeadings = true;

    TextLayout file = summaryFile();
    extend(file.heading, {"Direccion", "Telefono", "Ciudad", "Barrio", "Documento de Identidad", "Clase de Documento",
                          "Expedido en ", "Estado Civil", "Nro de Hijos", "Personas a Cargo"});
    // Written out instead of taken from the printed row, because the order differs: here the
    // document comes before its class, on paper after it. The order follows the headings just
    // above.
    extend(file.fields, {of(&EMP::DIRECCION),
                         of(&EMP::TELEFONO),
                         of(&EMP::CIUDAD),
                         of(&EMP::BARRIO),
                         of(&EMP::DOCTO_IDENT),
                         of(&EMP::CLASE_DOCTO),
                         of(&EMP::EXPEDIDO_EN),
                         of(&EMP::EST_CIVIL),
                         {"@n015", of(&EMP::NRO_HIJOS)},
                         {"@n015", of(&EMP::P_CARGO)}});

    // Starts its own list instead of using summaryExport, since its break headings are worded
    // differently and it has no job column.
    std::vector<Column> exported{{"Rompimiento", "@s155", &BreakLine::RPMTO},
                                 {"Descripcio", "@s155", &BreakLine::DESCPMTO},
                                 {"CóDIGO DE EMPLEADO", "@s20", of(&EMP::EMPLEADO)},
                                 {"nombre ", "@S20", &EmployeeLine::name}};
    addExportedDates(exported);
    extend(exported,
           {{"FECHA DE NACIMIENTO", "@d6.", of(&EMP::F_NACE)}, // twice, so that the later columns keep their places
            {"SEXO", "@s1", of(&EMP::SEXO)},
            {"ÈSTADO EMPLEADO", "@s1", of(&EMP::ESTADO)},
            {"DIRECCIóN", "@s30", of(&EMP::DIRECCION)},
            {"TELéFONO", "@s12", of(&EMP::TELEFONO)},
            {"CIUDAD", "@s5", of(&EMP::CIUDAD)},
            {"DOCUMENTO DE IDENTIDAD", "@s20", of(&EMP::DOCTO_IDENT)}});

    // The band is 385 high, against 219 in the summary, since it holds two rows and the rule.
    return {.geometry = "#REPORT,AT(198,1729,8167,8708),PAPER(PAPER:LETTER)#DETAIL,AT(10,10,8156,385)",
            .header = {.title = "Catalogo General de Empleados",
                       .besideTitle = breakTitle(),
                       .subtitle = "Datos Generales",
                       .reference = "Ref - Vek:Nom638r",
                       .signedUnderLogo = true},
            .body = ruledOff(countingLines(run.GLO, table, "Total General :")),
            .textFile = file,
            .exported = {"Reporte Datos Completos", exported}};
}

// The salary is computed once, when the line is built, and the paper, the text file and the export
// all read that value. Here integral is on and rowFactor off.
struct PayrollLine : EmployeeLine {
    explicit PayrollLine(Context& run)
        : EmployeeLine{run}, salary{monthlySalaryInForce(run, {.rowFactor = false, .integral = true})} {}

    double salary;
};

ReportLayout payrollLayout(Context& run) {
    Table table = summaryTable(nameHeading, {"Oficio", "@s12", of(&EMP::OFICIO)});
    // Put in front of "Fechas de", so that the spans run from left to right: columns 1, 2, then 4
    // to 7.
    table.spans.insert(table.spans.begin(), {{"Estructura", 1, 1}, {"Descripcion", 2, 2}});
    // Fifteen columns, at places 10 to 24. The text file takes its fields from this row too, so
    // its order counts beyond the paper.
    table.moreRows = {{{"Nomina", "@s2", of(&EMP::TIPO_NOM)},
                       {"", "@s2", of(&EMP::CLASE_NOM)},
                       {"Turno", "@s2", of(&EMP::TURNO)},
                       {"Horario", "@s2", of(&EMP::HORARIO)},
                       {"R. Laboral", "@s2", of(&EMP::REL_LABORAL)},
                       {"R. Sindical", "@s2", of(&EMP::REL_SINDICAL)},
                       {"Area", "@s4", of(&EMP::AREA)},
                       {"CCosto", "@s6", of(&EMP::CCOSTO)},
                       {"Dpto", "@s3", of(&EMP::DPTO)},
                       {"", "@s1", of(&EMP::PROCEDIMTO)},
                       {"Rte.Fte", "@n6.2", of(&EMP::PORC_RFTE)},
                       {"Banco", "@s2", of(&EMP::BANCO)},
                       {"Sucursal", "@s2", of(&EMP::SUCURSAL)},
                       {"Cuenta", "@s15", of(&EMP::CTA_BCO)},
                       {"Salario", "@n12.2", &PayrollLine::salary}}};

    TextLayout file = summaryFile();
    extend(file.heading, {"Tipo de Nomina", "Clase de Nomina", "Turno", "Horario", "Relacion Laboral",
                          "relacion Sindical ", "Area", "Ccosto", "Departamento", "Procedimiento Rfte",
                          "Porcentaje Rfte", "Banco", "Sucursal", "Cuenta bancaria", "Salario"});
    // Takes the fields from the printed row, so the fifteen headings above must follow the order
    // of that row. A column added there needs a heading here.
    addFields(file, table.moreRows.front());

    // The export does not follow the printed row: it has its own headings, wider pictures for some
    // codes, such as @s20 instead of @s4 for the area, and no column for the schedule.
    std::vector<Column> exported = summaryExport("nombre");
    extend(exported, {{"TIPO DE NóMINA QUINCENAL \\ MES", "@s2", of(&EMP::TIPO_NOM)},
                      {"CLASE DE NóMINA", "@s2", of(&EMP::CLASE_NOM)},
                      {"TURNO", "@s2", of(&EMP::TURNO)},
                      {"RELACIóN LABORAL", "@s12", of(&EMP::REL_LABORAL)},
                      {"RELACIóN SINDICAL", "@s12", of(&EMP::REL_SINDICAL)},
                      {"AREA", "@s20", of(&EMP::AREA)},
                      {"CENTRO DE COSTO", "@s20", of(&EMP::CCOSTO)},
                      {"DEPARTAMENTO", "@s20", of(&EMP::DPTO)},
                      {"PROCEDIMIENTO RET. FUENTE - NUEVO 1", "@s1", of(&EMP::PROCEDIMTO)},
                      {"PORCENTAJE RETENCIóN FUENTE", "@n6.2", of(&EMP::PORC_RFTE)},
                      {"BANCO", "@s2", of(&EMP::BANCO)},
                      {"SUCURSAL", "@s2", of(&EMP::SUCURSAL)},
                      {"CUENTA BANCO", "@s15", of(&EMP::CTA_BCO)},
                      {"salario", "@n12.2", &PayrollLine::salary}});

    // ruledOff is applied last, to the body that countingLines returns, as it needs both rows in
    // place to build the detail.
    return {.geometry = "#REPORT,AT(365,2323,7813,8094),PAPER(PAPER:LETTER)#DETAIL,AT(10,10,7833,563)",
            .header = catalogueHeader("Datos de Nomina", "Ref - Vek:Nom637"),
            .body = ruledOff(countingLines(run.GLO, table)),
            .textFile = file,
            .exported = {"Reporte Datos de Nomina", exported}};
}

} // namespace

// Needs no line type of its own, as the summary reads only the break, the name and the employee's
// record.
void VEK::NOM637F(Context& run) {
    printListing(run, {"Vek:nom637f", summaryLayout, oneLine(run)});
}

// The type given to oneLine has to be PersonalLine, because the layout reads its job through a
// member pointer.
void VEK::NOM638(Context& run) {
    printListing(run, {"Vek:nom638", personalLayout, oneLine<PersonalLine>(run)});
}

// Likewise tied to PayrollLine, whose salary the layout reads.
void VEK::NOM637(Context& run) {
    printListing(
        run, {.key = "Vek:nom637", .layout = payrollLayout, .print = oneLine<PayrollLine>(run), .showsProgress = true});
}

} // namespace plov

PLOV_EXPORT(VEK, NOM637F)
PLOV_EXPORT(VEK, NOM638)
PLOV_EXPORT(VEK, NOM637)
