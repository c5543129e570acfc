// Text on its way into XML or HTML.
#pragma once

#include "runtime/text.h"

namespace plov {

/// Only what XML allows: a control character becomes a blank, and anything that is no character U+FFFD.
Text xmlCharacters(TextView text);

/// `xmlCharacters`, escaped for an element's content or an attribute between double quotes.
Text xmlEscaped(TextView text);

} // namespace plov
