// Accumulated values, the annual movement and the billing support.
#pragma once

#include "common/exports.h"

namespace plov {

namespace PLOV {

/// The window of the five reports of accumulated values.
void WINRPTACU(Context& run);

/// A line for each accumulated row, by concept and by employee.
void RPTACUCOMPCPT(Context& run);
void RPTACUCOMPEMP(Context& run);

/// A line for each employee and concept, by concept and by employee.
void RPTACURESCPT(Context& run);
void RPTACURESEMP(Context& run);

/// A line for each concept.
void RPTACURES(Context& run);

/// The billing support.
void RPTFACTNOM(Context& run);

/// The window that selects for the annual movement file.
void WINPRENOMANUAL(Context& run);

/// Asks for a file name and writes that file: of the year GLO.ANO_D for the kind "A", else of the twelve months that
/// end with GLO.MES_D. Exported as `void PLOV_GENRPTANUAL(Context*, const char* kind)`.
void GENRPTANUAL(Context& run, TextView kind);

/// The posted movement of the year GLO.ANO_D for the employees GLO.DESDE to GLO.HASTA. It has no window.
void RPTPRENOMANUAL(Context& run);

} // namespace PLOV

namespace GRAV {

/// The window of the billing support.
void WINFACTNOM(Context& run);

} // namespace GRAV

} // namespace plov
