#pragma once

#include "dictionary/context.h"

namespace plov::BRISO {

/// The description in DTS of a code of `kind` (in any letter case), whether or not that is defined as a dimension.
Text sharedDescription(Context& run, TextView kind, const Text& code);

} // namespace plov::BRISO
