// The annual movement file, as docs/formats/accumulated.md describes it.
#pragma once

#include "accumulated/annual_movement.h"

namespace plov::accumulated {

/// `marked` holds the concepts of the withholding-tax grouping.
void writeAnnualFile(Context& run, OutputFile& file, const AnnualPeriod& period, const AnnualMovement& movement,
                     const std::set<Text>& marked, Progress& progress);

} // namespace plov::accumulated
