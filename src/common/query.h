// How reports read. `select` adds the user's row restriction and settles ties, so that no report can forget either.
#pragma once

#include "dictionary/context.h"
#include "siblings/briso.h"

namespace plov {

using BRISO::differs;
using BRISO::equals;
using BRISO::FNSQLFMT;
using BRISO::oneOf;

enum class Restriction {
    OfTable,      ///< the user's restriction on the table being read, which includes the one on employees
    EmployeesOnly ///< for reports that show an employee's figures whole or not at all
};

struct Query {
    Text columns;            ///< all of the table's own when blank
    Text from;               ///< "MLQ JOIN EMP ON MLQ.EMPLEADO = EMP.EMPLEADO"; the table alone when blank
    std::vector<Text> where; ///< all must hold; blank ones are left out
    Text groupBy;
    Text order; ///< qualified columns joined by ","; EMP.APELLIDO goes on by name and code, names in Spanish order
    Restriction restriction = Restriction::OfTable;
    StopMessage stop;
};

/// The statement's text. Rows that `order` leaves equal follow the table's key; a grouped or DISTINCT query has no
/// such key, and must order by all that tells its rows apart.
Text sqlOf(Context& run, const Text& table, const Query& query);

/// Rows read by position: sums, counts, distinct lists. `table` is the one whose restriction applies.
Result select(Context& run, const Text& table, const Query& query);

/// Rows read into a record buffer: `for (const auto& MLQ : select(run, run.MLQ, query))`.
template <KAVEL::Record R>
Records<R> select(Context& run, R& buffer, const Query& query) {
    return {select(run, R::table().name, query), buffer};
}

/// "<table> JOIN EMP ON ...", by employee code.
Text joinedToEmployee(const Text& table);

/// The table's rows whose concept belongs to that concept grouping.
Text inGrouping(const Text& table, const Text& grouping);

/// Both bounds included. Several columns, joined by ",", are compared as one text. Blank bounds choose the blank
/// codes alone, however many blanks they hold.
Text between(const Text& columns, const Value& from, const Value& to);

} // namespace plov
