// BRISO's texts for the cells of a workbook.
#pragma once

#include "dictionary/context.h"

namespace plov::BRISO {

/// dd/mm/yyyy; blank for no date.
Text FECHASTR(Date date);

/// Ends the answer of O_RELACIONBSC when it finds no table, field or row.
inline constexpr TextView notFound = " No encontrado en la Base de Datos";

/// A field as text. The record is the one in hand for EMP and the movement tables, the salary in force for HSL, and for
/// a code table the row that `run.EMP` names.
Text O_RELACIONBSC(Context& run, const Text& table, const Text& field);

/// For EMP and the movement tables, the column `second` of the row that the code in `field` names:
/// ("EMP", "OFICIO", "DESCRIPCION"). For a code table, the description of the row whose `field` is `second` in any
/// letter case: ("BCO", "BANCO", "07"). A blank code gives a blank.
Text O_RELACIONBSC(Context& run, const Text& table, const Text& field, const Text& second);

} // namespace plov::BRISO
