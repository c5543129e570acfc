#pragma once

#include "common/trace.h"

namespace plov::workbook {

struct Traces {
    explicit Traces(Context& run)
        : full{run, "Plov:DebugExpExcel"}, either{full ? full : Trace{run, "Plov:DebugExpExcelc"}} {}

    Trace full;   ///< statements and every row read
    Trace either; ///< what goes into the cells
};

} // namespace plov::workbook
