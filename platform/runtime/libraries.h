// Shared libraries that are loaded by name while the program runs.
#pragma once

#include "runtime/files.h"

namespace plov {

/// The folder from which the module's own library was loaded.
Path moduleFolder();

/// The C function `name` of exactly that file; no search path is tried. Throws a Failure when the file cannot be loaded
/// or lacks the function. The library stays loaded, since what it throws or leaves in a cache needs its code.
void* loadProcedure(const Path& library, const Text& name);

} // namespace plov
