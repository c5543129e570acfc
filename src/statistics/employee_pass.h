#pragma once

#include "common/payroll.h"
#include "frame/report.h"

namespace plov::statistics {

/// Calls `take` with each employee of the query in `run.EMP`, and moves the progress bar: these reports have nothing
/// to print until they have read them all.
inline void readEmployees(Context& run, Report& report, const Query& query, const std::function<void()>& take,
                          const std::optional<StopMessage>& countStop = {}) {
    Result counted =
        select(run, "EMP", {.columns = "COUNT(*)", .where = query.where, .stop = countStop.value_or(query.stop)});
    std::size_t total = 0;
    while (counted.next()) total = static_cast<std::size_t>(counted.number(0));
    for (std::size_t done = 0; const auto& EMP : select(run, run.EMP, query)) {
        report.progress(fullName(EMP));
        take();
        report.reached(++done, total);
    }
}

} // namespace plov::statistics
