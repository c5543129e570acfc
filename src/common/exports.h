#pragma once

#include "dictionary/context.h"

/// Exports `PLOV::WINPLANILLA` from the shared library as the C function `PLOV_WINPLANILLA`.
#define PLOV_EXPORT(prefix, name)                                                                                      \
    extern "C" void prefix##_##name(plov::Context* run) {                                                              \
        plov::prefix::name(*run);                                                                                      \
    }
