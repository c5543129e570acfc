// What the two registers by agreement share.
#pragma once

#include "registers/posted_pay.h"

namespace plov::registers {

/// Gives the line its employee, agreement and contract, its break (the division with GLO.PORDEP, else the agreement)
/// and, after its other marks, that of project 01.
void placeInAgreement(const Register& sheet, Line& line, const Posting& posting);

} // namespace plov::registers
