#include "common/query.h"

#include <algorithm>
#include <set>

namespace plov {
namespace {

bool joinsEmployees(const Text& from) {
    const std::vector<Text> words = split(upper(replaceAll(from, ",", " ")), ' ');
    return std::ranges::find(words, "EMP") != words.end();
}

Text orderClause(const Database& database, const KAVEL::Table& table, const std::vector<Text>& terms) {
    Text clause;
    std::set<Text> used;
    const auto add = [&](const Text& term) {
        const Text name = upper(term.substr(0, term.find(' ')));
        if (!KAVEL::findColumn(name) || used.insert(name).second)
            appendTo(clause, ",", orderTerm(database, table, term));
    };
    for (const Text& term : terms) {
        add(trim(term));
        if (!sameIgnoringCase(trim(term), "EMP.APELLIDO")) continue;
        add("EMP.NOMBRE");
        add("EMP.EMPLEADO");
    }
    return clause;
}

} // namespace

Text sqlOf(Context& run, const Text& table, const Query& query) {
    const KAVEL::Table* known = KAVEL::findTable(table);
    if (known == nullptr) throw Failure{"La tabla " + table + " no existe"};

    Text condition;
    for (const Text& each : query.where)
        if (!isBlank(each)) appendTo(condition, " AND ", '(' + trim(each) + ')');
    appendTo(condition, " AND ",
             query.restriction == Restriction::OfTable ? BRISO::O_VERSELFSV(run, known->name)
                                                       : BRISO::employeeRestriction(run, known->name));
    // Two employees may share an identity document, and only one of them be hidden.
    if (known->column("EMPLEADO") == nullptr && joinsEmployees(query.from))
        appendTo(condition, " AND ", BRISO::employeeRestriction(run, "EMP"));

    std::vector<Text> order = split(query.order, ',');
    const bool summarises =
        !query.groupBy.empty() || upper(query.columns).starts_with("DISTINCT") || query.columns.find('(') != Text::npos;
    if (!summarises) std::ranges::move(known->fixedOrder(), std::back_inserter(order));

    Text sql = "SELECT " + (query.columns.empty() ? known->name + ".*" : query.columns);
    sql += " FROM " + (query.from.empty() ? known->name : query.from);
    appendTo(sql, " WHERE ", condition);
    appendTo(sql, " GROUP BY ", query.groupBy);
    appendTo(sql, " ORDER BY ", orderClause(*run.database, *known, order));
    return sql;
}

Result select(Context& run, const Text& table, const Query& query) {
    return run.read({.sql = sqlOf(run, table, query), .stop = query.stop}, table);
}

Text joinedToEmployee(const Text& table) {
    return table + " JOIN EMP ON " + table + ".EMPLEADO = EMP.EMPLEADO";
}

Text inGrouping(const Text& table, const Text& grouping) {
    return table + ".CONCEPTO IN (SELECT CAD.CONCEPTO FROM CAD WHERE " + equals("CAD.AGRUPACION", grouping) + ')';
}

Text between(const Text& columns, const Value& from, const Value& to) {
    const Text joined = columns.find(',') == Text::npos ? columns : '(' + replaceAll(columns, ",", " || ") + ')';
    const Text compared = comparedWith(joined, {to});
    return compared + " >= " + FNSQLFMT(from) + " AND " + compared + " <= " + FNSQLFMT(to);
}

} // namespace plov
