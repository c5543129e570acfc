// The value columns of the columnar definition GLO.INFORME, and what a movement row gives to each.
#pragma once

#include "frame/movement_source.h"

namespace plov {

/// The definition's rows, in order.
std::vector<KAVEL::CRG> definitionRows(Context& run, const StopMessage& stop = {"{error} CRG {driver}", false});

/// Whether the definition in `run.LGJ` is one over `table`; says so when it is not. Any word but "EMP", "MLQ", "PTLQ"
/// and "ACU" stands for NVN.
bool checkDefinitionTable(Context& run, const Text& table);

struct ValueColumn {
    Text PRMCOL, SGDCOL; ///< the heading lines
    Text AGRCPT;         ///< the grouping
    Text AGRTIPO;        ///< the kind, in capitals
    Text REGLA;
    Text REGLON;
    BRISO::Grouping concepts;

    bool isHours() const { return AGRTIPO == "HORAS"; }
    bool countsEmployees() const { return sameIgnoringCase(REGLA, "Sum(empleado)"); }

    /// Whether the grouping's code holds a marker such as "%ESE".
    bool isMarked(TextView marker) const { return upper(AGRCPT).find(marker) != Text::npos; }
};

struct ColumnRules {
    bool (*isColumn)(const KAVEL::CRG&) = nullptr; ///< every row is one, unless given
    std::size_t limit = 10;
    Text limitCaption;
    bool countNeedsNoGrouping = false; ///< a "Sum(empleado)" row stands whatever grouping it names
};

/// A row whose grouping does not exist keeps its place as an empty column. Rows past the limit are left out, with a
/// message.
std::vector<ValueColumn> loadValueColumns(Context& run, const std::vector<KAVEL::CRG>& rows, const ColumnRules& rules);

/// The row as the column counts it, hours and value unrounded: negated by any sign but "+", and
/// scaled by a percentage above 0. None when the concept is not in the grouping.
std::optional<Movement> weightedBy(const ValueColumn& column, const Movement& row);

/// The hours (kind "Horas") or the value of a weighted row, to two places.
Decimal amountOf(const ValueColumn& column, const Movement& weighted);

/// The social-security enrolments of `run.EMP`, by service. Valid until the next call.
const std::vector<KAVEL::ESE>& enrolments(Context& run);

/// What a "%ESE" column shows for `run.EMP`: the amount of the first enrolment, 0 without one.
double enrolmentAmount(Context& run);

} // namespace plov
