// What the operating system knows of the person who runs the program.
#pragma once

#include "runtime/files.h"

namespace plov {

Text loginName();

/// Holds the settings, the process logs and the sample company. It may not exist yet.
Path dataFolder();

Path documentsFolder();
bool hasDisplay();

} // namespace plov
