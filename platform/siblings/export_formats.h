// The export formats that are plain text.
#pragma once

#include "runtime/table_export.h"

namespace plov {

void writeHtml(const ExportTable& table, OutputFile& out);
void writeXml(const ExportTable& table, OutputFile& out);

/// The titles, then a line for each row. A cell that holds the separator or a quote goes between quotes.
void writeSeparated(const ExportTable& table, TextView separator, OutputFile& out);

} // namespace plov
