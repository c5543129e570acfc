// The line of the listings between two dates, and their three layouts.
#pragma once

#include "frame/report_layout.h"

namespace plov::statistics {

struct DateLine : BreakLine {
    Text employee, name, job, jobDescription, sex, payrollType, payrollClass, state;
    Date hired, seniority, born, terminated;
    int earlierDays = 0;
    Decimal years; ///< of seniority on the first of the two dates

    int quinquennium = 0;
    Decimal paid;

    Text reason; ///< for leaving
};

ReportLayout anniversaryLayout(const GlobalFields& GLO);
ReportLayout quinquenniumLayout(const GlobalFields& GLO);
ReportLayout terminationLayout(const GlobalFields& GLO);

} // namespace plov::statistics
