#pragma once

#include "runtime/page.h"

namespace plov {

/// A page as the bytes of a placeable Windows metafile. `printer` reads its pictures.
std::string metafileOf(const Page& page, Printer& printer);

} // namespace plov
