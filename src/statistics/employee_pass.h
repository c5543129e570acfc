#pragma once

#include "common/payroll.h"
#include "frame/report.h"

#include <algorithm>
#include <utility>

namespace plov::statistics {

struct PassOptions {
    std::optional<StopMessage> countStop; ///< the query's own unless given
    bool spellsOutProgress = false;       ///< in words too, under the employee's name
    bool publishesProgress = false;       ///< in GLO.TREG too, for the bar of the window that called the report
};

/// Sets GLO.TREG, and shows the calling window again when its bar has moved.
inline void publishProgress(Context& run, int percent) {
    if (std::exchange(run.GLO.TREG, percent) != percent && run.showCaller) run.showCaller();
}

/// Calls `take` with each employee of the query in `run.EMP`, and moves the progress bar: these reports have nothing
/// to print until they have read them all.
inline void readEmployees(Context& run, Report& report, const Query& query, const std::function<void()>& take,
                          const PassOptions& options = {}) {
    Result counted = select(
        run, "EMP", {.columns = "COUNT(*)", .where = query.where, .stop = options.countStop.value_or(query.stop)});
    std::size_t total = 0;
    while (counted.next()) total = static_cast<std::size_t>(counted.number(0));
    for (std::size_t done = 0; const auto& EMP : select(run, run.EMP, query)) {
        if (options.publishesProgress && total > 0)
            publishProgress(run, static_cast<int>(std::min(done + 1, total) * 100 / total));
        Text status = fullName(EMP);
        if (options.spellsOutProgress && total > 0) status += concat("\n", done * 100 / total, " % Avance ");
        report.progress(status);
        take();
        report.reached(++done, total);
    }
}

} // namespace plov::statistics
