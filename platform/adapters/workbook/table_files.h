// An export table as a new file. Neither holds the rows in memory.
#pragma once

#include "runtime/table_export.h"

namespace plov {

void writeXlsx(const ExportTable& table, const Path& file);
void writeDocx(const ExportTable& table, const Path& file);

} // namespace plov
