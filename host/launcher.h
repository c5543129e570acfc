#pragma once

#include "dictionary/session.h"

namespace plov {

/// The program's first window: the module's entry points, each opened on a thread of its own.
void showLauncher(Session& session);

} // namespace plov
