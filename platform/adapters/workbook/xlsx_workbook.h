/*
 * Opens an existing .xlsx file as a Workbook to fill in.
 */
#pragma once

#include "runtime/files.h"
#include "runtime/workbook.h"

namespace plov {

std::unique_ptr<Workbook> openXlsx(const Path& file);

} // namespace plov
