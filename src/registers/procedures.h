// Payroll registers: one line for each employee of one period, with up to fifteen user-defined value columns.
#pragma once

#include "common/exports.h"

namespace plov::PLOV {

/// The window of the registers by payroll type.
void WINPLANILLA(Context& run);

/// From the employees as they are today. GLO.FILTRADO is a condition on EMP.
void RPTPLANILLAEMP(Context& run);

/// From the posted movement. GLO.FILTRADO is a condition on MLQ and EMP.
void RPTPLANILLAEMPHIS(Context& run);

/// The window of the registers by collective agreement.
void WINPLANILLACNV(Context& run);

/// From the agreement records (GLO.FILTRADO) and the additional contracts (GLO.FILTRADO_EMPZ) as they are today.
void RPTPLANILLAEMPV(Context& run);

/// From the posted movement. GLO.FILTRADO is a condition on MLQ.
void RPTPLANILLAEMPVHIS(Context& run);

} // namespace plov::PLOV
