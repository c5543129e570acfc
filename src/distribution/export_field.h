// The fields of the columnar text export. Other systems read that file, so its irregular rules must stay as they are.
#pragma once

#include "dictionary/tables.h"

namespace plov::distribution {

/// `value` in the format, width and alignment of a definition row. None for a number whose whole digits do not fit.
std::optional<Text> exportField(const KAVEL::CRG& CRG, const Text& value);

/// Replaces all that the line has from `position` on, counted from 1.
void placeField(Text& line, int position, const Text& field);

} // namespace plov::distribution
