#pragma once

#include "dictionary/session.h"

namespace plov {

/// The window or report that the library exports under that name ("PLOV:WINPLANILLA"); empty when there is none.
Procedure exportedProcedure(TextView name);

} // namespace plov
