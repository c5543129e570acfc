// What the registers share: their line, their value columns and their page.
#pragma once

#include "common/trace.h"
#include "frame/report.h"

#include <array>
#include <deque>

namespace plov::registers {

inline constexpr std::size_t columnCount = 15;
inline constexpr TextView debugVariable = "Plov:PlanillaDebug";

struct Line : BreakLine {
    Text EMPLEADO, APENMB;
    Text NOVEDAD; ///< "I" joined and "R" left within the period; never printed on paper
    int CNSEMPZ = 0;
    int DIAS_LAB = 0;
    double SALARIO_DIA = 0;                   ///< for one hour, whatever its heading says
    std::array<double, columnCount> VLRAGR{}; ///< the last is the line's total

    double total() const { return VLRAGR.back(); }
};

using Lines = std::deque<Line>;

struct ValueColumn {
    Text PRMCOL, SGDCOL; ///< the two heading lines
    Text AGRCPT;         ///< the concept grouping; blank for a column without value
};

using ValueColumns = std::array<ValueColumn, columnCount>;

/// The columns of the definition GLO.INFORME. None, after saying so, when it has no rows.
std::optional<ValueColumns> loadColumns(Context& run);

/// Values each column by `baseOf` its grouping. The fifteenth shows the total, which its own grouping is part of.
void valueColumns(Line& line, const ValueColumns& columns, const std::function<double(const Text& grouping)>& baseOf,
                  const Trace& trace);

/// Whether the period on screen is of kind "D", a final settlement. Leaves it in `run.CPR`.
bool isSettlementPeriod(Context& run, const Trace& trace);

/// The register by payroll type; the others change what they do differently.
ReportLayout layoutOf(Context& run, const ValueColumns& columns);

/// By break, then by name or by code as GLO.PORAPELL says.
void sortLines(Lines& lines, const GlobalFields& GLO);

/// A trace line of `step` with the line's employee and values.
void traceValues(const Trace& trace, TextView step, const Line& line);

} // namespace plov::registers
