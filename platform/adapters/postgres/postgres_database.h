#pragma once

#include "runtime/database.h"

namespace plov {

/// `address` is a "postgresql://" address. Throws a Failure, which never shows its password, when no connection can be
/// made.
std::unique_ptr<Database> openPostgres(const Text& address);

} // namespace plov
