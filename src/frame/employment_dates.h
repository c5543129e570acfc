// The line and the export that the listings of employees by their dates share.
#pragma once

#include "frame/report_layout.h"

namespace plov {

struct EmploymentLine : BreakLine {
    Text employee, name, sex, payrollType, payrollClass, state;
    Date hired, seniority, born, terminated;
    int earlierDays = 0;
    Decimal years; ///< of seniority on the first of the two dates

    /// All that the employee's row gives as it stands: not the name, the seniority nor the termination.
    void takeEmployee(const KAVEL::EMP& EMP);
};

/// Each listing adds its own columns for the job.
ExportLayout employmentExport();

} // namespace plov
