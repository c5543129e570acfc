// What each movement row gives to the ten columns of a printed columnar report.
#pragma once

#include "distribution/shared.h"
#include "frame/column_engine.h"

#include <array>

namespace plov::distribution {

inline constexpr std::size_t columnCount = 10;
using Amounts = std::array<Decimal, columnCount>;

/// Says so when there are none.
bool hasColumns(Context& run, const std::vector<ValueColumn>& columns, const Text& caption);

/// What "Agrupacion :" shows: the last grouping that fills a column.
Text lastGrouping(const std::vector<ValueColumn>& columns);

class ColumnValues {
public:
    struct Rules {
        IntegralRule salary = IntegralRule::None; ///< for "%HSL"
        bool ruleUsesRow = false;                 ///< a column with a rule is reason enough to print a row
    };

    /// The columns must outlive the object.
    ColumnValues(Context& run, const std::vector<ValueColumn>& columns, const Rules& rules)
        : run_{run}, columns_{columns}, rules_{rules} {}

    /// For the row in hand, whose break value is `RPMTO`. None when no column has a use for the row.
    std::optional<Amounts> of(const Movement& row, const Text& RPMTO);

private:
    Decimal groupingAmount(const ValueColumn& column, const Movement& row, bool isEmployeesFirst);
    double hoursOfPeriod(const Movement& row);
    void checkRules();

    Context& run_;
    const std::vector<ValueColumn>& columns_;
    Rules rules_;
    HeadCount heads_;
    std::unordered_set<Text> employees_;
};

} // namespace plov::distribution
