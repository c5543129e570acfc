#pragma once

#include "runtime/files.h"

namespace plov {

/// See Desktop::launch.
int launchDocument(const Path& document, const Text& program);

} // namespace plov
