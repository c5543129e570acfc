// The value columns of a workbook line, and how the rows of a group add up in them.
#pragma once

#include "frame/workbook_sources.h"

namespace plov::workbook {

bool isValueColumn(const KAVEL::CRG& CRG);

/// GLO.TIP_DAT is "Empleados": the rows are employees, not movement.
bool readsEmployees(const GlobalFields& GLO);

class GroupValues {
public:
    enum class Source { Concepts, ESE, HSL, CNT, NRO, MLQ, MCN, AMAPT, AMAPE, AMAST, AMASE };

    struct Slot : ValueColumn {
        Source TIPO;
        Decimal VLRAGR;
    };

    GroupValues(Context& run, const std::vector<ValueColumn>& columns, const Traces& trace);

    /// Starts the group with that break value.
    void ResetColumnValues(const Text& breakValue);

    /// Adds the row in hand. A column with a marker does not add: it shows the figure of the group's last employee.
    void AccumulateRow(const Movement& row);

    const std::vector<Slot>& V_COL() const { return slots_; }

private:
    void AccumulateNormalColumn(std::size_t at, const Movement& row);
    Decimal figureOf(std::size_t at);

    Context& run_;
    const Traces& trace_;
    const bool ofEmployees_;
    ValueSources sources_;
    std::vector<Slot> slots_;

    // Of the group being built.
    Text breakValue_;
    std::optional<Text> lastEmployee_;
    std::set<Text> months_;
};

/// The first 200 rows of kind "Agrupacion".
std::vector<ValueColumn> LoadGroupingColumns(Context& run, const std::vector<KAVEL::CRG>& definition);

} // namespace plov::workbook
