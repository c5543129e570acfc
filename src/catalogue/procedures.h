// The employee catalogue. Its reports list the employees of GLO.FILTRADO in the order GLO.ORDEN, broken by
// GLO.CLASIFICA.
#pragma once

#include "common/exports.h"

namespace plov {

namespace GRAV {

/// The window from which every report of the catalogue is printed.
void MEN03011(Context& run);

} // namespace GRAV

namespace VEK {

/// Personal data.
void NOM638(Context& run);

/// Dates, sex and state.
void NOM637F(Context& run);

/// Payroll data and the monthly salary.
void NOM637(Context& run);

/// Payment form and bank accounts.
void NOM637P(Context& run);

/// The place in the organisation, as codes.
void NOM637E(Context& run);

/// A list to be signed, under the titles GLO.TITUL1 and GLO.TITU2.
void NOM660C(Context& run);

/// The salary history, or the salary in force, as GLO.INFORMACION says.
void NOM637D(Context& run);

/// Asks for the relation GLO.INFOREL and its range.
void WINRELEMP(Context& run);

/// The employees by that relation.
void NOM637C(Context& run);

/// The form for one criterion of GLO.QDEE: the one at `run.QCL_POSITION`.
void FRMQDEE(Context& run);

} // namespace VEK

namespace PLOV {

/// The place in the organisation, with descriptions and the division.
void RPTEMPGEN(Context& run);

/// Studies.
void RPTESR(Context& run);

/// As VEK::NOM637D, with the salary for an hour.
void RPTHSLHORA(Context& run);

/// The last raise.
void RPTULTHSL(Context& run);

/// Salaries by teaching subject: the history, or the salary in force, as GLO.INFORMACION says.
void RPTHSLEMPM(Context& run);

/// A sheet for each employee, on the pre-printed contract form.
void RPTCONTRATO(Context& run);

/// Asks for a card format, and has its library print the cards.
void WINRPTCARNET(Context& run);

/// Asks for the criteria GLO.QDEE, and prints the dependants.
void WNDRPTDEP(Context& run);

/// Family groups and dependants.
void RPTDEE(Context& run);

} // namespace PLOV

} // namespace plov
