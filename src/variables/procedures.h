// Employee variables, change notices and changes in the administrative structure.
#pragma once

#include "common/exports.h"

namespace plov::GRAV {

/// The window of both reports of employee variables.
void WINRPTEMV(Context& run);

/// The variables that GLO.FILTRADO selects, with their description and value.
void RPTEMV(Context& run);

/// The four contributions behind each variable that is named after two concepts and a period.
void RPTEMVESP(Context& run);

/// The window of the change notice.
void WINBOLCAM(Context& run);

/// Appends to the merge file of the template GLO.PROCESO_GEN a line for each employee whom the history file
/// GLO.ARH_EXP shows hired, changed or deleted.
void TXT(Context& run);

} // namespace plov::GRAV

namespace plov::PLOV {

/// The window of the structure report.
void WININFDTRV(Context& run);

/// Each employee's place in the administrative structure, and its changes.
void RPTDTRVEMP(Context& run);

} // namespace plov::PLOV
