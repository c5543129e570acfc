// From the classification list GLO.QCL to a report's filter and order.
#pragma once

#include "dictionary/context.h"

namespace plov {

/// Opens the classification window on a fresh list for that data source. False, with the list empty, when the user
/// did not go on.
bool classify(Context& run, const Text& TIP_DAT);

/// The same on the list as the last run left it.
bool reclassify(Context& run, const Text& TIP_DAT);

/// A row for each kind that the data source offers, none of them chosen.
std::vector<Classification> offeredClassification(const Text& TIP_DAT);

/// The row of one of those kinds, under the name that the classification window shows for it.
Classification offeredLevel(TextView kind, const Text& TIP_DAT);

/// The break level for a choice of "Clasificado por :" ("Depto", "TipoContrato", ...), with priority 1.
Classification predefinedLevel(const Text& choice, const Text& from, const Text& to);

/// Makes the row the first break level, limited to the user's companies, if it is that of the company dimension.
void preselectCompany(const GlobalFields& GLO, Classification& row);

/// The same for a list that a window builds itself: it takes every company, whatever bounds the row had, unless the
/// system variable 'Zul:ActivaEmprEstruct' is 0.
void preselectEveryCompany(Context& run, Classification& row);

bool isCompanyDimension(const GlobalFields& GLO, const Classification& row);

/// The ranges of the chosen rows, in list order. A chosen row with blank bounds selects only blank codes.
Text classificationFilter(const std::vector<Classification>& list);

/// The columns of the chosen rows, in list order.
Text classificationOrder(const std::vector<Classification>& list);

/// Sets GLO.FILTRADO and GLO.ORDEN from GLO.QCL, the order going on with `thenBy`.
void applyClassification(GlobalFields& GLO, const Text& thenBy = {});

/// "EMP.EMPLEADO" or "EMP.APELLIDO", as "Codigo/Apellido :" (GLO.COD_APE) says.
Text employeeOrder(const GlobalFields& GLO);

// The bounds of a range over a kind. Their lists open whatever the user's rights.

/// False for a kind of the structure that is not defined as a dimension, and so has no list.
bool canChooseBound(Context& run, TextView kind);

/// Opens the kind's list, or the date picker. False when nothing was chosen.
bool chooseBound(Context& run, TextView kind, Text& bound);

/// A typed bound that its table lacks opens the list. False when the bound is still unknown afterwards; a blank one,
/// or one of a kind without a table, is accepted. A typed date becomes its day number.
bool checkBound(Context& run, TextView kind, Text& bound);

} // namespace plov
