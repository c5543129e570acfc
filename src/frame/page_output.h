// Where a report's pages go once the last one is finished.
#pragma once

#include "frame/report_layout.h"
#include "runtime/table_export.h"

namespace plov {

class Progress;

struct FinishedReport {
    const Text& key;
    const ReportLayout& layout;
    const std::vector<Path>& pages;
    ExportRows& QDAT;
    Paper paper; ///< of every page

    Text title() const { return layout.header.title.text.empty() ? key : trim(layout.header.title.text); }
};

/// Whether that is the destination, in any letter case.
bool goesTo(const Context& run, TextView destination);

/// The file name that the user gave, followed by `ending`.
Path destinationFile(const Context& run, const Text& ending);

/// Stamps the page count, then writes the PDF or the page images that the destination asks for.
void writePages(Context& run, const FinishedReport& report, Progress& progress);

/// The preview, from which the user may print and export.
void AskPreview(Context& run, const FinishedReport& report);

} // namespace plov
