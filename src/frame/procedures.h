// The frame's exported procedures, which the windows and reports of every folder call.
#pragma once

#include "common/exports.h"

namespace plov {

namespace VEK {

/// The classification window: fills GLO.QCL for GLO.TIP_DAT when it is empty, and lets the user choose from it.
void WINCLA(Context& run);

/// The form for the priority and range of one row of GLO.QCL: the one at `run.QCL_POSITION`.
void FRMQCLINF(Context& run);

/// The break of `run.EMP` by GLO.CLASIFICA; "Definida" takes the levels of GLO.QCL in the order they stand.
void VERRMPTO(Context& run);

} // namespace VEK

namespace GRAV {

/// The break of the record in hand by the levels of GLO.QCL, lowest priority first. Reads `run.EMP` and the buffer of
/// the data source GLO.TIP_DAT.
void DISRMPTOINF(Context& run);

/// The same over `run.EMP` alone, with the levels in the order they stand.
void DISRMPTOINFEMP(Context& run);

} // namespace GRAV

namespace PLOV {

/// The list of chosen periods, GLO.QCN.
void SLCNOM(Context& run);

/// The form that adds a period to it.
void FRMQCN(Context& run);

/// Fills the workbook GLO.ARH_EXP by the definition GLO.INFORME, from the rows of GLO.TIP_DAT that GLO.FILTRADO and
/// GLO.ORDEN select. Its date functions print GLO.F_INICIAL, F_ID and F_FD or, where those are blank, GLO.F_D and F_H.
void WINEXPEXCEL(Context& run);

/// The window that selects employees for such a workbook.
void WININFEMPCOL(Context& run);

} // namespace PLOV

} // namespace plov
