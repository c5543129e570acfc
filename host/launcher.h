#pragma once

#include "dictionary/session.h"

#include <span>

namespace plov {

struct EntryPoint {
    const char* name;
    const char* caption;
};

/// The procedures that a host opens; all others are called by these.
std::span<const EntryPoint> entryPoints();

/// What the launcher runs for an entry point: the exported procedure, after asking for whatever that expects of a host.
Procedure procedureToLaunch(TextView name);

/// The program's first window: the module's entry points, each opened on a thread of its own. Leaving it while any of
/// them is still open asks first.
void showLauncher(Session& session);

} // namespace plov
