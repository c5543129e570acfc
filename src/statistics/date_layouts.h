// The line of the listings between two dates, and their three layouts.
#pragma once

#include "frame/employment_dates.h"

namespace plov::statistics {

struct DateLine : EmploymentLine {
    Text job, jobDescription;

    int quinquennium = 0;
    Decimal paid;

    Text reason; ///< for leaving
};

ReportLayout anniversaryLayout(const GlobalFields& GLO);
ReportLayout quinquenniumLayout(const GlobalFields& GLO);
ReportLayout terminationLayout(const GlobalFields& GLO);

} // namespace plov::statistics
