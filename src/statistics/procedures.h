// Dates, averages and personnel statistics.
#pragma once

#include "common/exports.h"

namespace plov {

namespace GRAV {

/// The window of the three listings below.
void WINEMPFCH(Context& run);

/// The employees whose date of the kind GLO.TP_FECHA falls from GLO.F_D to GLO.F_H.
void RPTEMPFCH(Context& run);

/// Those who complete a multiple of five years, with what the grouping GLO.AGRUPA paid them.
void RPTEMPFCHQ(Context& run);

/// Those who left, with the reason.
void RPTEMPFCHRETIRO(Context& run);

/// The window of the average salaries.
void NOM642(Context& run);

} // namespace GRAV

namespace VEK {

/// Average salaries by job, over a range of periods of one payroll.
void OPRM_OFI(Context& run);

/// The same for every payroll, over a range of dates.
void OPRM_OFIFEC(Context& run);

} // namespace VEK

namespace PLOV {

/// The window of the two-year comparisons.
void WININFCMPT(Context& run);

/// The comparison of headcounts.
void RPTCMPTEMP(Context& run);

/// The comparison of salaries.
void RPTCMPTHSL(Context& run);

/// Adds the months of GLO.ANO and GLO.ANOCNT of `run.EMP` to its groups in the comparison list.
void DISRMPTOCMP(Context& run);

/// What `run.EMP` is worth in a month: 0 when not employed, else 1 or, in the mode "S", the monthly salary. With an
/// `endDate` no month that ends after it counts; without a `seniorityDate` the employee's own is taken.
double CALCULAR(Context& run, Date endDate, Date seniorityDate, int year, int month, bool includeTerminated,
                TextView mode = {});

/// The window of the staff turnover.
void WINROTEMP(Context& run);

/// Hires and terminations from GLO.F_D to GLO.F_H, as GLO.STRING chooses.
void RPTROTEMP(Context& run);

} // namespace PLOV

} // namespace plov

/// PLOV::CALCULAR for the host. Dates are day numbers, 0 for none; `mode` may be null.
extern "C" double PLOV_CALCULAR(plov::Context* run, int endDate, int seniorityDate, int year, int month,
                                int includeTerminated, const char* mode);
