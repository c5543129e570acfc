// Disability leave that lies wholly in a range of dates. Days and dates are shown as stored.
#include "events/listing.h"
#include "events/procedures.h"

namespace plov {
namespace {

using namespace events;

// Holds two pairs of dates. `first` and `last` come from F_INI and F_FIN, which decide whether the
// leave is listed; `realFirst` and `realLast` come from FINIR and FFINR and are only shown.
struct Line : EmployeeLine {
    Text kind, description, number, type, disease, diseaseGroup, state;
    int days = 0;
    Date first, last, previous, realFirst, realLast;
};

// Keeps each title beside its field, so that adding or moving a column is one change. The pairs
// are in a list, not a map, because their order is the column order and "Fecha Inicial" and "Fecha
// Final" each occur twice.
TextLayout textFile() {
    const std::vector<std::pair<Text, TextField>> titled{
        {"Campo Rompimiento", &Line::CAMRPMTO},
        {"Rompimiento", &Line::RPMTO},
        {"Descripcion Rompimiento", &Line::DESCPMTO},
        {"Empleado", &Line::employee},
        {"Apellidos y Nombres", &Line::name},
        {"Incapacidad", &Line::kind},
        {"Descripcion", &Line::description},
        {"Numero", &Line::number},
        {"Días Incapacidad", {"@n015", &Line::days}},
        {"Fecha Inicial", {"@D6.", &Line::first}},
        {"Fecha Final", {"@D6.", &Line::last}},
        {"Fecha Anterior", {"@D6.", &Line::previous}},
        {"Tipo", &Line::type},
        {"Fecha Inicial", {"@D6.", &Line::realFirst}},
        {"Fecha Final", {"@D6.", &Line::realLast}},
        {"Enfermedad", &Line::disease},
        {"Grupo", &Line::diseaseGroup},
        {"Estado", &Line::state},
    };
    TextLayout layout;
    // Title and field are added in the same turn, so they share one position in the two lists.
    for (const auto& [title, value] : titled) {
        layout.heading.push_back(title);
        layout.fields.push_back(value);
    }
    return layout;
}

// The spans name columns by position, counted from one: 5 and 6 are the leave's dates, 9 and 10
// the real ones, 11 and 12 the disease and its group. A column put in before them shifts these
// numbers. Days are not summed; an employee's footer shows a count instead. The exported table
// leaves out the employee's name and puts the real last day before the real first, unlike the text
// file.
ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(250,1448,7844,8927),PAPER(PAPER:LETTER)#DETAIL,AT(10,10,9938,188)",
        .header = {.title = "Informe de Incapacidades", .subtitle = "Detallado Clasificado", .maker = maker},
        .body = {.columns = {{"Clase", "@s2", &Line::kind},
                             {"", "@s18", &Line::description},
                             {"Numero", "@s12", &Line::number},
                             {"Dias", "@n3", &Line::days},
                             {"Inicio", "@d6.", &Line::first},
                             {"Final", "@d6.", &Line::last},
                             {"Anterior", "@d6.", &Line::previous},
                             {"Tipo", "@s1", &Line::type},
                             {"Inicial", "@d6.", &Line::realFirst},
                             {"Final", "@d6.", &Line::realLast},
                             {"Codigo", "@s8", &Line::disease},
                             {"Grupo", "@s4", &Line::diseaseGroup},
                             {"Estado", "@s1", &Line::state}},
                 .spans = {{"Fechas de ", 5, 6}, {"Reales", 9, 10}, {"Enfermedad", 11, 12}},
                 .groups = {breakGroup(GLO, {}, "@s50", "@s50"),
                            {.on = &Line::employee,
                             .header = {"Empleado ", field("@s12", &Line::employee), field("@s35", &Line::name)},
                             .footer = {"Total Empleado", count("@s40").under(3)}}}},
        .textFile = textFile(),
        .exported = {"Reporte de Incapacidades Clasificado",
                     {{"CAMRPMTO", "@S20", &Line::CAMRPMTO},
                      {"RPMTO", "@S20", &Line::RPMTO},
                      {"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"EMPLEADO", "@s20", &Line::employee},
                      {"INCAPC", "@s2", &Line::kind},
                      {"", "@s2", &Line::description},
                      {"N_INCAPC", "@s12", &Line::number},
                      {"D_INCAPC", "@n3", &Line::days},
                      {"F_INI", "@d6.", &Line::first},
                      {"F_FIN", "@d6.", &Line::last},
                      {"FECHA_ANT", "@d6.", &Line::previous},
                      {"TIPO_I", "@s1", &Line::type},
                      {"FFINR", "@d6.", &Line::realLast},
                      {"FINIR", "@d6.", &Line::realFirst},
                      {"COD_ENF", "@s8", &Line::disease},
                      {"GRUPO_ENF", "@s4", &Line::diseaseGroup},
                      {"ESTADO", "@s1", &Line::state}}},
    };
}

// The employee's part of the line comes from `run` and the rest from INE, except the description,
// which is looked up by INCAPC for each line printed.
Line lineOf(Context& run, const KAVEL::INE& INE) {
    auto line = employeeLine<Line>(run, longName);
    line.kind = INE.INCAPC;
    line.description = run.find<KAVEL::INC>(INE.INCAPC).DESCRIPCION;
    line.number = INE.N_INCAPC;
    line.days = INE.D_INCAPC;
    line.first = INE.F_INI;
    line.last = INE.F_FIN;
    line.previous = INE.FECHA_ANT;
    line.type = INE.TIPO_I;
    line.realFirst = INE.FINIR;
    line.realLast = INE.FFINR;
    line.disease = INE.COD_ENF;
    line.diseaseGroup = INE.GRUPO_ENF;
    line.state = INE.ESTADO;
    return line;
}

} // namespace

void PLOV::RPTINE(Context& run) {
    Report report{run, {.key = "Plov:RptINE"}};
    report.body([&] {
        report.open(layoutOf(run.GLO));
        const DateRange range = chosenDates(run.GLO);
        // One end within the range is enough for the query, so it also brings leave that lies
        // partly outside. The test on each row below narrows this down.
        const Selection leave{.condition = range.eitherEndOf("INE.F_INI", "INE.F_FIN"),
                              .terminated = Terminated::WhenAsked,
                              .stop = {"{error}  {driver} {sql}"}};
        forEachEvent(run, report, run.INE, leave, [&](const auto& INE) {
            // For a range from the 10th to the 20th, leave from the 5th to the 12th passes the
            // query by its last day but is dropped here; leave from the 12th to the 15th is
            // printed. When the range has no first day, holdsWhole accepts whatever the query
            // gave.
            if (range.holdsWhole(INE.F_INI, INE.F_FIN)) report.print(lineOf(run, INE));
        });
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTINE)
