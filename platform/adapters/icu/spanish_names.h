#pragma once

#include "runtime/name_order.h"

namespace plov {

/// Spanish alphabetical order from ICU's collator for "es", the one behind PostgreSQL's collation "es-x-icu". Each
/// object has a collator of its own, for one thread.
std::unique_ptr<NameOrder> spanishNames();

/// The version of that collator's rules, written as PostgreSQL writes a collation's version.
Text spanishNamesVersion();

} // namespace plov
