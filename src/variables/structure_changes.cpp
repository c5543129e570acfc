// Where each employee stands in every dimension of the administrative structure, and the places that were left.
#include "common/payroll.h"
#include "frame/report.h"
#include "variables/procedures.h"

#include <utility>

namespace plov {
namespace {

/// A present place has a `prompt` and runs from one date to the other. A change names the place that was left, the day
/// it was recorded and the day it took effect.
struct Line : PrintLine {
    Text employee, name;
    Date seniority;
    Text prompt, code, description;
    // For a present place these are heldSince and the last day of the year 9999; for a change they
    // are FCAMBIO and FVIGENCIA.
    Date firstDate, secondDate;
    Text reasonCode, reason;
};

// Serves the printed heading and also the constant column that marks a change in the text file and
// the export.
constexpr const char* changeHeading = "Reubicacion de ";

// A heading has neither a code nor dates, so its band leaves those columns out; locationBand below
// adds them.
const Band headingBand{field("@s20", &Line::prompt).under(1), inColumn(&Line::description), rule()};
const Band locationBand{
    field("@s20", &Line::prompt).under(1), inColumn(&Line::description),        inColumn(&Line::firstDate),
    inColumn(&Line::secondDate),           field("@s20", &Line::code).under(5), rule()};

// GLO is needed for SALTO alone, which decides whether each employee starts a page. The detail
// band, the text file and the export are shaped for changes: their heading is a constant, the
// dates of a present place are fixed as empty, and the place that was left fills both DESDE and
// DATOINDICEA. The reason is printed with 25 characters but exported with up to 120.
ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(365,1406,8115,8677),PAPER(PAPER:LETTER)#DETAIL,AT(,,,354)",
        .header = {.title = "Estructura Admnistrativa por Empleados",
                   .reference = "Ref.Plov:RptDTRVEmp",
                   .pageLabel = "Página"},
        .body = {.columns = {{"Empleado", "@s20", &Line::code},
                             {"Apellidos    Nombre", "@s40", &Line::description},
                             {"Fecha", "@d6.", &Line::firstDate},
                             {"", "@d6.", &Line::secondDate},
                             {"", "@s2", &Line::reasonCode},
                             {"", "@s25", &Line::reason}},
                 .detail = {inColumn(&Line::code), inColumn(&Line::description), inColumn(&Line::firstDate),
                            inColumn(&Line::secondDate), inColumn(&Line::reasonCode), inColumn(&Line::reason), rule()},
                 .groups = {{.on = &Line::employee,
                             .header = {rule(), field("@s20", &Line::employee).under(1),
                                        field("@s45", &Line::name).under(2), field("@d6.", &Line::seniority).under(3)},
                             .pageAfter = GLO.SALTO}}},
        .textFile = {.fields = {&Line::employee,
                                &Line::name,
                                {"@D6.", &Line::seniority},
                                constant(changeHeading),
                                &Line::description,
                                constant(0),
                                constant(0),
                                &Line::code,
                                &Line::code,
                                &Line::description,
                                {"@D6.", &Line::firstDate},
                                {"@D6.", &Line::secondDate},
                                &Line::reasonCode,
                                &Line::reason}},
        .exported = {"Reporte Estructura Administrativa por Empleado ",
                     {{"EMPLEADO", "@s20", &Line::employee},
                      {"nombre", "@s45", &Line::name},
                      {"F_ANTIGUEDAD", "@d6.", &Line::seniority},
                      {"PROMPT", "@S20", constant(changeHeading)},
                      {"CAMPO", "@S20", &Line::description},
                      {"FDESDE", "@D6.", constant(Date{})},
                      {"FHASTA", "@D6.", constant(Date{})},
                      {"DESDE", "@S20", &Line::code},
                      {"DATOINDICEA", "@s20", &Line::code},
                      {"desindicea", "@s40", &Line::description},
                      {"FCAMBIO", "@d6.", &Line::firstDate},
                      {"FVIGENCIA", "@d6.", &Line::secondDate},
                      {"COD_MOTIVO", "@s2", &Line::reasonCode},
                      {"MOTIVO", "@s120", &Line::reason}}},
    };
}

// INDICE is the key for looking up places, `name` is what the recorded changes and the table in
// presentCode are matched by, and `caption` is what the reader sees.
struct Dimension {
    Text INDICE, name, caption;
};

/// Those of the user's company.
std::vector<Dimension> dimensionsOf(Context& run) {
    const Query used{
        .where = {equals("TRC.COMPANIA", run.GLO.CIAUSR)}, .order = "TRC.INDICE", .stop = {"{error} {driver}", false}};
    std::vector<Dimension> dimensions;
    for (const auto& TRC : select(run, run.TRC, used))
        if (const Text name = BRISO::VERDTR(run, TRC.INDICE); !isBlank(name))
            dimensions.push_back({TRC.INDICE, name, isBlank(run.DTR.PROMPT) ? name : run.DTR.PROMPT});
    return dimensions;
}

/// Blank for a dimension that the employee's record has no field for.
Text presentCode(const KAVEL::EMP& employee, const Dimension& dimension) {
    using KAVEL::EMP;
    // The keys are in upper case because the name is converted before the search. A dimension that
    // is missing here is still printed among the present places, but with an empty code.
    static const std::map<Text, Text EMP::*> fields{{"SUCURSAL", &EMP::SUC_CIA},
                                                    {"AREA", &EMP::AREA},
                                                    {"SECCION", &EMP::SECCION},
                                                    {"UBICACION", &EMP::UBICACION},
                                                    {"DEPTO", &EMP::DPTO},
                                                    {"OFICIO", &EMP::OFICIO},
                                                    {"NIVEL", &EMP::NIVEL},
                                                    {"CCOSTO", &EMP::CCOSTO},
                                                    {"GRUPO", &EMP::GRUPO},
                                                    {"SUBGRUPO", &EMP::SUBGRUPO},
                                                    {"PRODUCTO", &EMP::PRODUCTO},
                                                    {"PROYECTO", &EMP::PROYECTO},
                                                    {"TIPONOMINA", &EMP::TIPO_NOM},
                                                    {"CLASENOMINA", &EMP::CLASE_NOM},
                                                    {"RELACIONSINDICAL", &EMP::REL_SINDICAL},
                                                    {"RELACIONLABORAL", &EMP::REL_LABORAL},
                                                    {"CLASEEMPLEADO", &EMP::CLASE_EMP},
                                                    {"CONTRATOTRABAJO", &EMP::TP_CONTR},
                                                    {"DIVISION", &EMP::DIVISION},
                                                    {"SUBDIVISION", &EMP::SUBDIVISION}};
    const auto found = fields.find(upper(dimension.name));
    return found == fields.end() ? Text{} : employee.*found->second;
}

/// In the order in which they were recorded.
using Changes = std::vector<KAVEL::DTRV>;

// One query reads the changes of all selected employees, which spares a query for each of them in
// the main loop.
std::unordered_map<Text, Changes> changesByEmployee(Context& run) {
    // The join lets FILTRADO, which the main loop applies to EMP, restrict the changes to the same
    // employees. The order by FCAMBIO carries over into each employee's vector, and heldSince
    // depends on it.
    const Query ofEmployees{.from = "DTRV JOIN EMP ON DTRV.CODIGOENTIDAD = EMP.EMPLEADO",
                            .where = {equals("DTRV.ENTIDAD", "EMP"), run.GLO.FILTRADO},
                            .order = "DTRV.FCAMBIO",
                            .stop = {"{error} DTRV {driver}", false}};
    std::unordered_map<Text, Changes> changes;
    for (const auto& DTRV : select(run, run.DTRV, ofEmployees)) changes[DTRV.CODIGOENTIDAD].push_back(DTRV);
    return changes;
}

/// When the last move into the present place took effect; without one, the seniority date.
Date heldSince(const KAVEL::EMP& EMP, const Dimension& dimension, const Changes& changes) {
    // Each match overwrites the one before, so the move recorded last wins, even if another has a
    // later FVIGENCIA. For moves into A, then B, then A again, an employee now in A gets the date
    // of the third.
    Date since;
    for (const auto& DTRV : changes)
        if (sameIgnoringCase(DTRV.INDICE, dimension.name) && DTRV.DATOINDICE == presentCode(EMP, dimension))
            since = DTRV.FVIGENCIA;
    // Also covers a last matching move that has no effective date.
    return since ? since : EMP.F_ANTIGUEDAD;
}

// Fills what all lines share, cutting the name and the description to the widths of their columns.
// The code, the dates and the reason stay empty for the caller to set.
Line lineOf(const KAVEL::EMP& EMP, const Text& prompt, const Text& description = {}) {
    Line line;
    line.employee = EMP.EMPLEADO;
    line.name = fullName(EMP, 45);
    line.seniority = EMP.F_ANTIGUEDAD;
    line.prompt = prompt;
    line.description = cut(description, 40);
    return line;
}

/// A line of `run.EMP` that names one place of the dimension.
Line placeLine(Context& run, const Dimension& dimension, const Text& code) {
    // The place is looked up by INDICE and the user's company, since the code alone does not say
    // which dimension it belongs to.
    const auto place = BRISO::structureValue(run, dimension.INDICE, code, run.GLO.CIAUSR);
    Line line = lineOf(run.EMP, dimension.caption, place.value().DESCRIPCION);
    line.code = code;
    return line;
}

// Prints a line for each dimension, including those where the employee has no place. It reads the
// employee from run.EMP, so the main loop must be standing on that row.
void printLocation(Context& run, Report& report, const std::vector<Dimension>& dimensions, const Changes& changes) {
    report.caption(lineOf(run.EMP, "Localizacion Actual"), headingBand);
    for (const Dimension& dimension : dimensions) {
        Line line = placeLine(run, dimension, presentCode(run.EMP, dimension));
        line.firstDate = heldSince(run.EMP, dimension, changes);
        // A present place has no end, so the last date of the calendar's four-digit years stands
        // in the second column.
        line.secondDate = Date::of(9999, 12, 31);
        report.printOnly(std::move(line), locationBand);
    }
}

// Expects `changes` to be those of the employee in run.EMP, in all dimensions, and picks out the
// ones of this dimension.
void printChanges(Context& run, Report& report, const Dimension& dimension, const Changes& changes) {
    const GlobalFields& GLO = run.GLO;
    bool headed = false;
    for (const auto& DTRV : changes) {
        if (!sameIgnoringCase(DTRV.INDICE, dimension.name)) continue;
        // The period is tested against the day the change took effect, not the day it was
        // recorded, and both ends are included.
        if (GLO.FECHAS && (DTRV.FVIGENCIA < GLO.F_D || DTRV.FVIGENCIA > GLO.F_H)) continue;
        // exchange returns the old value, so the heading is printed once, before the first change
        // that passes both tests. A dimension without such a change gets no heading at all.
        if (!std::exchange(headed, true))
            report.caption(lineOf(run.EMP, changeHeading, dimension.caption), headingBand);
        // DATOINDICEA is the place that was left; heldSince compares DATOINDICE, the place moved
        // into.
        Line line = placeLine(run, dimension, DTRV.DATOINDICEA);
        line.firstDate = DTRV.FCAMBIO;
        line.secondDate = DTRV.FVIGENCIA;
        line.reasonCode = DTRV.COD_MOTIVO;
        line.reason = run.find<KAVEL::TMT>(DTRV.COD_MOTIVO).MOTIVO;
        report.print(std::move(line));
    }
}

} // namespace

void PLOV::RPTDTRVEMP(Context& run) {
    Report report{run, {.key = "Plov:RptDTRVEMP", .securesCancel = true}};
    report.body([&] {
        const GlobalFields& GLO = run.GLO;
        report.open(layoutOf(GLO));
        const std::vector<Dimension> dimensions = dimensionsOf(run);
        // Without dimensions there would be nothing to print for any employee, so the queries are
        // spared.
        if (dimensions.empty()) return;
        // Not const, because the lookup by employee below adds an empty vector for one who has no
        // changes.
        auto changes = changesByEmployee(run);
        const Query employees{
            .where = {GLO.FILTRADO}, .order = "EMP.APELLIDO", .stop = {"{error} EMP {driver}", false}};
        // The loop moves run.EMP along, and the printing functions take the employee from there
        // and not from a parameter.
        for (const auto& EMP : select(run, run.EMP, employees)) {
            // Someone whose seniority begins after the period has no place to show in it.
            if (GLO.FECHAS && EMP.F_ANTIGUEDAD > GLO.F_H) continue;
            report.progress(fullName(EMP, 45));
            const Changes& own = changes[EMP.EMPLEADO];
            // Each test excludes one part only, so any other value of TPUBICA prints both the
            // present places and the changes.
            if (!sameIgnoringCase(GLO.TPUBICA, "Solo Cambios")) printLocation(run, report, dimensions, own);
            if (!sameIgnoringCase(GLO.TPUBICA, "Localizacion Actual"))
                for (const Dimension& dimension : dimensions) printChanges(run, report, dimension, own);
        }
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTDTRVEMP)
