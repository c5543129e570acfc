/*
 * Loads the value columns of a report from its definition rows and works out what a movement adds
 * to each. The rows come from definitionRows, loadValueColumns gives each column its concepts, and
 * weightedBy followed by amountOf turns a movement into a rounded amount. The enrolments of the
 * current employee are served from the run's cache.
 */
#include "frame/column_engine.h"

#include "dictionary/by_employee.h"

namespace plov {
namespace {

struct Enrolments : ByEmployee<KAVEL::ESE> {
    explicit Enrolments(Context& run)
        : ByEmployee{run,
                     {.condition = differs("ESE.DOCTO_IDENT", ""),
                      .order = "ESE.DOCTO_IDENT, ESE.SERVICIO",
                      .employee = "DOCTO_IDENT"}} {}
};

// A grouping that is not found gives an empty column, which keeps its place in the list but
// matches no concept.
ValueColumn columnOf(Context& run, const KAVEL::CRG& CRG, const ColumnRules& rules) {
    ValueColumn column{CRG.TITULO1,           CRG.TITULO2,     trim(CRG.AGRUPACION),
                       upper(trim(CRG.TIPO)), trim(CRG.REGLA), CRG.RENGLON};
    if (rules.countNeedsNoGrouping && column.countsEmployees()) return column;
    if (!run.fetch(run.AGC, column.AGRCPT)) return {};
    column.concepts = BRISO::groupingOf(run, column.AGRCPT);
    return column;
}

} // namespace

std::vector<KAVEL::CRG> definitionRows(Context& run, const StopMessage& stop) {
    const Query query{.where = {equals("CRG.INFORME", run.GLO.INFORME)}, .order = "CRG.RENGLON", .stop = stop};
    std::vector<KAVEL::CRG> rows;
    for (const auto& CRG : select(run, run.CRG, query)) rows.push_back(CRG);
    return rows;
}

bool checkDefinitionTable(Context& run, const Text& table) {
    Text own = upper(trim(run.LGJ.TABLA));
    // Any other table name, a blank one included, counts as NVN.
    if (own != "EMP" && own != "MLQ" && own != "PTLQ" && own != "ACU") own = "NVN";
    if (own == table) return true;
    run.message(concat("El informe ", run.GLO.INFORME, " está definido sobre la tabla ", own, " y el tipo de dato ",
                       run.GLO.TIP_DAT, " lee la tabla ", table),
                "Revise");
    return false;
}

std::vector<ValueColumn> loadValueColumns(Context& run, const std::vector<KAVEL::CRG>& rows, const ColumnRules& rules) {
    std::vector<ValueColumn> columns;
    for (const KAVEL::CRG& CRG : rows) {
        // Rows refused here do not count towards the limit. With a limit of 12, the thirteenth
        // accepted row brings the message and the first 12 columns are returned.
        if (rules.isColumn != nullptr && !rules.isColumn(CRG)) continue;
        if (columns.size() == rules.limit) {
            run.message(concat("Mayor de ", rules.limit, " Columnas"), rules.limitCaption, Icon::Question);
            break;
        }
        columns.push_back(columnOf(run, CRG, rules));
    }
    return columns;
}

// With a sign other than "+" and a share of 0.5, a value of 1000 becomes -500. The row itself is
// left as it was, so it can be weighted again for another column.
std::optional<Movement> weightedBy(const ValueColumn& column, const Movement& row) {
    const auto member = column.concepts.find(row.conceptCode);
    if (member == column.concepts.end()) return std::nullopt;
    const KAVEL::CAD& CAD = member->second;
    const double factor = (CAD.SIGNO == "+" ? 1 : -1) * shareOrWhole(CAD);
    Movement weighted = row;
    weighted.value *= factor;
    weighted.hours *= factor;
    return weighted;
}

Decimal amountOf(const ValueColumn& column, const Movement& weighted) {
    // Rounding waits until the weight has been applied.
    return rounded(column.isHours() ? weighted.hours : weighted.value, 2);
}

// Answers for the employee in run.EMP, which must be loaded first.
const std::vector<KAVEL::ESE>& enrolments(Context& run) {
    return run.cached<Enrolments>().of(run.EMP.DOCTO_IDENT);
}

double enrolmentAmount(Context& run) {
    const std::vector<KAVEL::ESE>& all = enrolments(run);
    // The front row is the first by ESE.SERVICIO; the others are not added.
    return all.empty() ? 0 : all.front().VALOR;
}

} // namespace plov
