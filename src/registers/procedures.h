// Payroll registers: one line for each employee of one period, with up to fifteen user-defined value columns.
#pragma once

#include "common/exports.h"

namespace plov::PLOV {

/// The window of the register by payroll type.
void WINPLANILLA(Context& run);

/// From the employees as they are today.
void RPTPLANILLAEMP(Context& run);

} // namespace plov::PLOV
