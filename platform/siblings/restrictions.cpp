/*
 * Builds the SQL conditions that limit a user to permitted rows. The user's filters are read from
 * FSV into `Restrictions`, which is kept in the run's cache; the two public functions combine them
 * for a table. A filter on EMP or CPT also reaches other tables, as an IN over the permitted
 * codes.
 */
#include "siblings/briso.h"

namespace plov::BRISO {
namespace {

class Restrictions {
public:
    explicit Restrictions(Context& run) {
        KAVEL::FSV buffer;
        // Each filter gets its own parentheses, so that an OR inside it cannot spill over: `A OR
        // B` and `C` become `(A OR B) AND (C)`.
        for (const auto& FSV :
             run.read(buffer, {"SELECT * FROM FSV WHERE USUARIO = $1 ORDER BY FILA", {run.ZUL.USUARIO}}))
            if (!isBlank(FSV.FILTRO)) appendTo(byTable_[upper(trim(FSV.TABLA))], " AND ", '(' + FSV.FILTRO + ')');
    }

    const Text& on(const Text& table) { return byTable_[table]; }

    /// The statement that lists `column` of the rows which the user may see; blank when that is all of them.
    Text permitted(const Text& table, const Text& column) {
        if (on(table).empty()) return {};
        return "SELECT " + table + '.' + column + " FROM " + table + " WHERE " + on(table);
    }

private:
    std::unordered_map<Text, Text> byTable_;
};

bool has(const Text& table, const char* column) {
    return KAVEL::findColumn(table + '.' + column).has_value();
}

Text among(const Text& table, const char* column, const Text& permitted) {
    return permitted.empty() ? Text{} : table + '.' + column + " IN (" + permitted + ')';
}

} // namespace

Text employeeRestriction(Context& run, const Text& table) {
    auto& restrictions = run.cached<Restrictions>();
    if (table == "EMP") return restrictions.on("EMP");
    // The first of these columns that the table has decides. CODIGOENTIDAD is compared with
    // EMP.EMPLEADO, the others with their namesake.
    for (const auto& [column, ofEmployee] :
         {std::pair{"EMPLEADO", "EMPLEADO"}, {"DOCTO_IDENT", "DOCTO_IDENT"}, {"CODIGOENTIDAD", "EMPLEADO"}})
        if (has(table, column)) return among(table, column, restrictions.permitted("EMP", ofEmployee));
    return {};
}

Text O_VERSELFSV(Context& run, const Text& table) {
    auto& restrictions = run.cached<Restrictions>();
    Text condition = employeeRestriction(run, table);
    // For EMP, `employeeRestriction` has already returned these filters.
    if (table != "EMP") appendTo(condition, " AND ", restrictions.on(table));
    if (has(table, "CONCEPTO") && has(table, "HORAS"))
        appendTo(condition, " AND ", among(table, "CONCEPTO", restrictions.permitted("CPT", "CONCEPTO")));
    return condition;
}

} // namespace plov::BRISO
