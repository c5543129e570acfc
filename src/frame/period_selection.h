#pragma once

#include "dictionary/context.h"

namespace plov {

/// Lets the user edit the list of chosen periods, GLO.QCN. False, after saying so with `icon`, when it is left empty.
bool choosePeriods(Context& run, Icon icon = Icon::Information);

} // namespace plov
