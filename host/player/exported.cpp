#include "player/exported.h"

#include <dlfcn.h>

namespace plov {

Procedure exportedProcedure(TextView name) {
    // The process holds many other symbols, and INIT and KILL take other parameters.
    const Text symbol = replaceAll(upper(name), ":", "_");
    const bool ofModule = symbol.starts_with("PLOV_") || symbol.starts_with("GRAV_") || symbol.starts_with("VEK_");
    if (!ofModule || symbol == "PLOV_INIT" || symbol == "PLOV_KILL") return {};

    const auto function = reinterpret_cast<void (*)(Context*)>(dlsym(RTLD_DEFAULT, symbol.c_str()));
    if (function == nullptr) return {};
    return [function](Context& run) { function(&run); };
}

} // namespace plov
