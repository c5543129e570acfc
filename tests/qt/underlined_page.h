// A page with one underlined text, as the band engine sets it, for the tests of those who draw pages.
#pragma once

#include "runtime/band_engine.h"

namespace plov {

/// Its one rule is the line under the text.
inline Page underlinedPage() {
    Page page;
    BandEngine engine{{.masthead = {Cell{"Datos de Control"}.underlined().centered()},
                       .body = {.columns = {{"", "@s1", constant("x")}}}},
                      [&](const Page& made) { page = made; }};
    engine.print(std::make_shared<PrintLine>());
    engine.finish();
    return page;
}

} // namespace plov
