// A variable that belongs to a concept and a period is named after them: concept, additional concept, year, month and
// period number, run together.
#pragma once

#include "runtime/text.h"

namespace plov::variables {

/// Parts are read at fixed positions, even from a name that was composed of shorter codes.
struct NamePart {
    std::size_t first, width;

    Text of(TextView name) const { return trimRight(slice(name, first, width)); }
};

inline constexpr NamePart conceptPart{1, 4}, additionalConceptPart{5, 4};
inline constexpr NamePart yearPart{9, 4}, monthPart{13, 2}, numberPart{15, 2}, periodPart{9, 8};

} // namespace plov::variables
