#pragma once

#include "frame/column_engine.h"
#include "siblings/excel.h"

namespace plov::workbook {

/// The definition GLO.INFORME: its rows, and those of them that are value columns.
struct Definition {
    KAVEL::LGJ LGJ;
    std::vector<KAVEL::CRG> rows;
    std::vector<ValueColumn> columns;
};

/// The table that the data source GLO.TIP_DAT reads.
Text sourceTable(const GlobalFields& GLO);

/// Writes a line into the open workbook for each run of rows with the same break value: by default, for each employee.
/// Answers how many lines there were.
int ExportGroups(Context& run, const Definition& definition, EXCEL& excel);

} // namespace plov::workbook
