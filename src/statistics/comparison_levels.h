// Where an employee stood, on any day, in each break level of a comparison.
#pragma once

#include "dictionary/context.h"

namespace plov::statistics {

struct Level {
    Classification kind;
    Text present;                     ///< the code that the employee has now
    std::vector<KAVEL::DTRV> changes; ///< oldest first; none unless GLO.VERESTRUC asks for them

    /// A change holds from its FVIGENCIA on. Before the first one holds the code that it replaced.
    const Text& codeOn(Date day) const;
};

/// The levels of GLO.QCL for `run.EMP`, lowest priority first.
std::vector<Level> levelsOfEmployee(Context& run);

Text describe(Context& run, const Level& level, const Text& code);

} // namespace plov::statistics
