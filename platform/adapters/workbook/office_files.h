#pragma once

#include "runtime/table_export.h"

namespace plov {

/// Writes .xlsx and .docx files.
std::unique_ptr<Office> makeOffice();

} // namespace plov
