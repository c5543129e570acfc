// Payroll events: overtime, garnishments, loans, absences, leave, raises, hires and time not worked.
#pragma once

#include "common/exports.h"

namespace plov::PLOV {

/// The window from which each kind of event is printed.
void CATNOVEDADES(Context& run);

/// Overtime and other deductions: the concepts of the grouping GLO.AGRUPA, under the title GLO.TITUL1.
void RPTHEXT(Context& run);

/// Garnishments.
void RPTEBE(Context& run);

/// Loan instalments.
void RPTMSP(Context& run);

} // namespace plov::PLOV
