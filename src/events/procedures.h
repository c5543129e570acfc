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

// From GLO.F_D to GLO.F_H: absences, vacations, disability leave, salary raises, and hires and terminations.
void RPTAPE(Context& run);
void RPTVAC(Context& run);
void RPTINE(Context& run);
void RPTAUMEN(Context& run);
void RPTINGYRET(Context& run);

/// Transfers between social-security administrators, from the month GLO.PERMES to GLO.PERMESH.
void RPTTRASL(Context& run);

/// The window of the report of time not worked.
void WINNO_LABORADO(Context& run);

/// Time not worked from GLO.FCHINI to GLO.FCHFNL. GLO.FILTRADO and GLO.ORDEN name columns without their table.
void RPTNO_LABORADO(Context& run);

} // namespace plov::PLOV
