// The groups of a two-year comparison, which PLOV::DISRMPTOCMP fills: `run.cached<ComparisonList>()`.
#pragma once

#include "frame/breaks.h"

#include <array>

namespace plov::statistics {

struct ComparisonLine : BreakLine {
    Text CAMPOT;   ///< the codes of the levels down to this one, run together
    Text DESCRIPT; ///< their descriptions
    bool isFirstLevel = false;
    std::array<Decimal, 24> months{}; ///< January of GLO.ANO, January of GLO.ANOCNT, February of GLO.ANO, ...
};

struct ComparisonList {
    std::vector<ComparisonLine> QRT;                    ///< in order of first appearance
    std::map<std::vector<Text>, std::size_t> positions; ///< in QRT, by the code of each level
};

} // namespace plov::statistics
