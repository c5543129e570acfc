// What an employee was paid in a period. The rules are a plausible outline, not those of any law.
#pragma once

#include "sample/payrolls.h"
#include "sample/staff.h"

namespace plov::sample {

struct PayLine {
    TextView code; ///< of the concept
    double value = 0;
    double hours = 0;
};

/// Empty when the period is of another payroll, or the person did not work in it.
std::vector<PayLine> payOf(const Person& person, const KAVEL::CPR& period);

/// Calls `use(period, line)` for each pay line of the person. A large company has the last periods only.
template <class Use>
void forEachPayLine(const Staff& staff, const Person& person, Use use) {
    for (const KAVEL::CPR& period : periods())
        if (!staff.isLarge() || isLast(period))
            for (const PayLine& line : payOf(person, period)) use(period, line);
}

} // namespace plov::sample
