/*
 * Finds the break levels that apply to the employee in run.EMP and the code held in each on a
 * given day. levelsOfEmployee takes the chosen rows of GLO.QCL, reads the present code of each
 * and, if GLO.VERESTRUC is set, attaches the dated changes from DTRV. Level::codeOn then searches
 * those changes, which must be in date order, and describe turns a code into its description. The
 * history of changes is cached in the run and shared between employees, while the levels are built
 * anew on each call.
 */
#include "statistics/comparison_levels.h"

#include "common/query.h"
#include "common/trace.h"
#include "dictionary/by_employee.h"
#include "frame/breaks.h"
#include "frame/kinds.h"
#include "statistics/seniority.h"

#include <algorithm>

namespace plov::statistics {
namespace {

const Text ofEmployees = equals("DTRV.ENTIDAD", "EMP");

// Ordered by date within each employee, which the binary search of codeOn depends on. Changes
// without a date are left out, as they have no place in that order.
struct StructureHistory : ByEmployee<KAVEL::DTRV> {
    explicit StructureHistory(Context& run)
        : ByEmployee{run,
                     {.condition = ofEmployees + " AND DTRV.FVIGENCIA IS NOT NULL",
                      .order = "DTRV.CODIGOENTIDAD, DTRV.FVIGENCIA",
                      .employee = "CODIGOENTIDAD",
                      .stop = {"{error} DTRV {driver}", false}}} {}
};

// Works on a copy of the employee's changes, so the cached history stays whole for the other
// levels. Erasing keeps the date order.
std::vector<KAVEL::DTRV> changesOf(Context& run, const Classification& kind) {
    std::vector<KAVEL::DTRV> changes = run.cached<StructureHistory>().of(run.EMP.EMPLEADO);
    std::erase_if(changes, [&](const KAVEL::DTRV& DTRV) { return !sameIgnoringCase(DTRV.INDICE, kind.CLASIFICA); });
    return changes;
}

void traceChanges(Context& run, const Trace& trace, const Level& level) {
    const auto digits = [](Date date) { return format(date, "@d12"); };
    const Text& employee = run.EMP.EMPLEADO;
    trace(" verifiCambiosDTRV para empleado ", employee, " LOC:FILTRADO ",
          ofEmployees + " AND " + equals("DTRV.CODIGOENTIDAD", employee), " cambios# ", !level.changes.empty());
    for (int number = 0; const KAVEL::DTRV& DTRV : level.changes) {
        const Date from = DTRV.FVIGENCIA;
        trace(" DTRV.FVIGENCIA ", digits(from), " DTRV:DATOINDICE ", upper(DTRV.DATOINDICE), " loc:Ano ", from.year(),
              " loc:mes ", from.month(), " DTRV:DATOINDICEA ", upper(DTRV.DATOINDICEA), " LOC:F_HASTA ",
              digits(monthEnd(from.year(), from.month())), " qloc:descripT ", describe(run, level, DTRV.DATOINDICEA),
              " QLOC:F_ANTIGUEDAD ", digits(DTRV.FCAMBIO), " QLOC:F_INGRESO ", digits(from));
        trace(" records(qloc2) ", ++number, " qloc2:campot ", DTRV.DATOINDICE, " qloc2:descripT ",
              describe(run, level, DTRV.DATOINDICE), " qloc2:Prioridad ", level.kind.CNS, " QLOC2:F_ANTIGUEDAD ",
              digits(from));
    }
}

void traceLevels(Context& run, const Trace& trace, const std::vector<Level>& levels) {
    const Text& employee = run.EMP.EMPLEADO;
    trace(" Inicia rompimiento para empleado ", employee);
    Text fields;
    std::size_t changes = 0;
    for (const Level& level : levels) {
        const Text field = replaceAll(level.kind.CAMPO, ".", ":");
        appendTo(fields, "&", field);
        trace(" QCL para empleado ", employee, " loc:campoO ", fields, " Clip(qcl:campo) ", field, " loc:campot ",
              level.present, " GLO:VERESTRUC ", run.GLO.VERESTRUC);
        if (run.GLO.VERESTRUC) traceChanges(run, trace, level);
        changes += level.changes.size();
    }
    trace(" Verificar Para empleado ", employee, " Records(qloc2) ", changes);
}

} // namespace

const Text& Level::codeOn(Date day) const {
    if (changes.empty()) return present;
    // Finds the first change after the day, so one dated that same day is already in force. With A
    // to B on 1 March and B to C on 1 June, 28 February gives A, 1 March gives B and 15 June gives
    // C.
    const auto later = std::ranges::upper_bound(changes, day, {}, &KAVEL::DTRV::FVIGENCIA);
    return later == changes.begin() ? later->DATOINDICEA : std::prev(later)->DATOINDICE;
}

std::vector<Level> levelsOfEmployee(Context& run) {
    std::vector<Level> levels;
    for (const Classification& kind : run.GLO.QCL) {
        // Rows without a positive CNS take no part in the comparison.
        if (kind.CNS <= 0) continue;
        levels.push_back({kind, valueOfFields(run, kind.CAMPO)});
        // Attached while the level is still the last one, before the sort moves it.
        if (run.GLO.VERESTRUC) levels.back().changes = changesOf(run, kind);
    }
    std::ranges::sort(levels, {}, [](const Level& level) { return level.kind.LLAVE(); });
    if (const Trace trace{run, "Plov:WinInfcmpt"}) traceLevels(run, trace, levels);
    return levels;
}

Text describe(Context& run, const Level& level, const Text& code) {
    const ClassificationKind* kind = findKind(level.kind.CLASIFICA);
    if (kind == nullptr || kind->name == "Turno" || kind->name == "Horario") return {};
    if (kind->name == "Nomina") {
        // The code of a payroll is its type followed by its class, split at the width of the
        // employee's own type. With a type of "01", "0103" is looked up as "01" and "03".
        const std::size_t typeWidth = length(run.EMP.TIPO_NOM);
        return run.find<KAVEL::NOM>(cut(code, typeWidth), slice(code, typeWidth + 1)).DESCRIPCION;
    }
    if (!kind->isStructure) return kind->describe == nullptr ? Text{} : kind->describe(run, code);
    // Structures are searched within the company of the record. A code that isn't found gives an
    // empty text.
    const auto value = BRISO::structureValue(run, kind->name, code, companyOfRecord(run));
    return value ? value->DESCRIPCION : Text{};
}

} // namespace plov::statistics
