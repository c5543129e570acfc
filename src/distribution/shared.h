// What all the reports of the hours distribution have in common.
#pragma once

#include "frame/movement_source.h"
#include "frame/report.h"

#include <unordered_set>

namespace plov::distribution {

/// How each report tells that its movement could not be read.
struct StopMessages {
    static inline const StopMessage brief{"{error} {table} {driver}", false};
    static inline const StopMessage briefWithClipboard{"{error} {table} {driver}"};
    static inline const StopMessage withoutTable{"{error} {driver} {sql}"};

    StopMessage timeEntries = withoutTable;
    StopMessage posted;
    StopMessage others = brief;

    const StopMessage& of(const GlobalFields& GLO) const;
};

/// Counts an employee once for each break value, in whatever order the rows come.
class HeadCount {
public:
    bool isNew(const Text& breakValue, const Text& employee) {
        return counted_.insert(breakValue + '\n' + employee).second;
    }

private:
    std::unordered_set<Text> counted_;
};

struct Notes {
    Text grouping;
    bool rangeHeading = true; ///< "Desde" and "Hasta" over the periods
    bool dates = false;
    bool currentBreak = true;
};

/// The page header's rows on the selection.
Band selectionNotes(Context& run, const Notes& notes);

Band operator+(Band left, const Band& right);

/// The break's description over its lines, and its value and `sums` under them.
Group breakGroup(Source on, const Band& sums, bool pageAfter);

/// A break's description, together with its value: levels such as the employee or the payroll add nothing to the
/// description, and their breaks must not run into one another.
Value descriptionAndValue(const BreakLine& line);

} // namespace plov::distribution
