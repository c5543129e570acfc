// Starting and stopping the module. Exported as PLOV_INIT and PLOV_KILL.
#pragma once

#include "dictionary/session.h"

namespace plov::PLOV {

/// Call once, before any other procedure. A null manager leaves the module's own in force; the others must outlive
/// KILL. A second call does nothing.
void INIT(ErrorClass* errors, INIClass* settings);

/// Call once, after the last procedure. Throws a Failure when the settings cannot be written.
void KILL();

} // namespace plov::PLOV
