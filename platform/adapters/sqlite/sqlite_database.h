#pragma once

#include "runtime/database.h"
#include "runtime/files.h"

namespace plov {

/// Throws a Failure when the file is no database, or is missing and `create` is false.
std::unique_ptr<Database> openSqlite(const Path& file, bool create);

} // namespace plov
