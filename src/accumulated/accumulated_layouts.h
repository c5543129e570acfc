// The line of the five reports of accumulated values, and their layouts.
#pragma once

#include "frame/report_layout.h"

namespace plov::accumulated {

struct Line : BreakLine {
    Text employee, name, costCentre;
    Date seniority, termination;
    Text conceptCode, description;
    Text year, month, period;
    Decimal hours, earned, deducted, net;
};

ReportLayout completeByConcept(Context& run);
ReportLayout completeByEmployee(Context& run);
ReportLayout summaryByConcept(Context& run);
ReportLayout summaryByEmployee(Context& run);
ReportLayout conceptTotals(Context& run);

} // namespace plov::accumulated
