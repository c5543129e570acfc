#pragma once

#include "runtime/text.h"

namespace plov {

/// A formula as it reads when copied that many columns to the right and rows down.
Text movedFormula(TextView formula, int columns, int rows);

} // namespace plov
