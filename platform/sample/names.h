#pragma once

#include "sample/dice.h"

namespace plov::sample {

Text givenName(Dice& dice, TextView sex);
Text surname(Dice& dice);

/// The father's surname and the mother's.
Text surnames(Dice& dice);

} // namespace plov::sample
