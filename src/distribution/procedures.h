// The hours distribution: movement by employee, by concept or in the columns of a definition.
// Every report takes its selection from the shared fields that the window sets.
#pragma once

#include "common/exports.h"

namespace plov {

namespace GRAV {

/// The window.
void WINDISHORAS(Context& run);

/// Every row, by employee.
void RPTCOMPNM(Context& run);

/// Every row, by concept.
void RPTCOMPNMCPT(Context& run);

/// A line for each employee or for each concept, as GLO.POR says.
void RPTRESUNM(Context& run);

/// The columns of the definition GLO.INFORME, with a line for each employee.
void RPTCOMPCL(Context& run);

/// The same with a line for each break.
void RPTRESUCL(Context& run);

/// Writes the fixed-position file GLO.ARH_EXP by the definition in `run.LGJ`.
void EXPDISHRS(Context& run);

} // namespace GRAV

namespace PLOV {

/// By employee, with a line for each of the employee's concepts.
void RPTCOMPNMR(Context& run);

} // namespace PLOV

} // namespace plov
