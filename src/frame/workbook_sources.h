// The figures of the workbook columns whose grouping is a marker such as "%HSL".
#pragma once

#include "frame/column_engine.h"
#include "frame/workbook_trace.h"

#include <set>

namespace plov::workbook {

/// Each source reads the whole period range, or the chosen periods, in one statement, when it is first asked.
class ValueSources {
public:
    ValueSources(Context& run, const Traces& trace) : run_{run}, trace_{trace} {}

    enum class Share { Worker, Employer };

    // All are of the employee in `run.EMP`.

    /// Contributions to the first service of that type: "P" pension, "S" health.
    Decimal contributions(const Text& serviceType, Share share);

    /// The grouping's monthly totals, without its signs and percentages.
    Decimal monthlyTotals(const ValueColumn& column);

    /// The grouping's posted movement. Here a percentage of 0 gives nothing.
    Decimal posted(const ValueColumn& column);

    /// The months, of whatever year, in which there is posted movement.
    const std::set<Text>& postedMonths();

    // Over the movement of GLO.FILTRADO_EXP that shares the break levels of the row in hand.
    int countMonths();
    int countEmployees(std::size_t slot);

private:
    struct Sums {
        Decimal first, second;
    };
    using SumsByPerson = std::unordered_map<Text, Sums>;

    struct Counts {
        Text statement;
        std::vector<Text> columns;
        std::unordered_map<Text, int> byValues;
    };

    Result read(const Text& table, const Query& query, TextView traceLabel);
    Query ofGrouping(const Text& table, const ValueColumn& column) const;
    bool overChosenPeriods() const;
    Text inPeriods(const Text& table) const;
    Text inMonthRange(const Text& table) const;
    Counts count(const Text& counted, std::vector<Text> by, const Text& condition);
    int countInHand(Counts& counts);

    Context& run_;
    const Traces& trace_;
    std::map<Text, SumsByPerson> contributions_, monthlyTotals_, posted_;
    std::optional<std::unordered_map<Text, std::set<Text>>> postedMonths_;
    std::optional<Counts> months_, employees_;
};

} // namespace plov::workbook
