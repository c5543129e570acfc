#pragma once

#include "dictionary/context.h"

namespace plov {

/// Lets the user edit the list of chosen periods, GLO.QCN. False, after saying so, when it is left empty.
bool choosePeriods(Context& run);

} // namespace plov
