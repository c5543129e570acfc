// What the definition rows of kind "Funcion", "Campo" and "Default" put into their cells.
#pragma once

#include "dictionary/context.h"

namespace plov::workbook {

/// Gives a cell's content for the records in hand.
using CellContent = std::function<Value()>;

/// Empty for a row that asks for no such cell. A faulty call of "buscardsc" is told here, once, and gives blank cells.
CellContent contentOf(Context& run, const KAVEL::CRG& CRG);

} // namespace plov::workbook
