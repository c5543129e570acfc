#pragma once

#include "runtime/database.h"
#include "runtime/files.h"

namespace plov {

/// Fills newly created tables with a company that has `employees` active employees in its main payroll. The same
/// number always gives the same rows. Its logo, templates and history files are written into `folder`.
void addSampleCompany(Database& database, int employees, const Path& folder);

} // namespace plov
