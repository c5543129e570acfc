// The movement of a range of employees, summed by concept and month.
#pragma once

#include "common/query.h"
#include "frame/progress.h"

#include <array>
#include <deque>
#include <set>

namespace plov::accumulated {

/// The sums of `table` (MLQ or ACU) for the payroll on screen and the employees GLO.DESDE to GLO.HASTA, by employee,
/// month and concept. Each fills those fields and VALOR in `run.MLQ`. Movement of an unknown employee or concept is
/// left out.
Records<KAVEL::MLQ> monthlySums(Context& run, const Text& table, const Text& condition, const Text& alsoBy = {});

/// Twelve months in a row.
struct AnnualPeriod {
    struct Month {
        Text ANO, MES;
        bool operator==(const Month&) const = default;
    };

    std::vector<Month> months;
    bool isCalendarYear = false;
};

AnnualPeriod calendarYear(const Text& year);
AnnualPeriod twelveMonthsTo(int year, int month);

using MonthlyValues = std::array<Decimal, 12>;

struct AnnualConcept {
    bool isBenefit = false;
    Text type, description, code;

    auto operator<=>(const AnnualConcept&) const = default;
};

struct AnnualEmployee {
    Text name, code;
    Text job, branch, costCentre;
    std::map<Text, MonthlyValues> values; ///< by concept
};

struct AnnualMovement {
    std::set<AnnualConcept> concepts;     ///< those that any of the employees has
    std::deque<AnnualEmployee> employees; ///< by name
};

/// From the posted movement when GLO.TIP_DAT is "Liquidacion", else from the accumulated values.
AnnualMovement readAnnualMovement(Context& run, const AnnualPeriod& period, Progress& progress);

} // namespace plov::accumulated
