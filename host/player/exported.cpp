#include "player/exported.h"

#include <dlfcn.h>
#include <set>

namespace plov {

Procedure exportedProcedure(TextView name) {
    // The process holds many other symbols, and a symbol does not tell its parameters.
    static const std::set<Text> withOtherParameters{"PLOV_INIT", "PLOV_KILL", "PLOV_CALCULAR", "PLOV_GENRPTANUAL"};
    const Text symbol = replaceAll(upper(name), ":", "_");
    const bool ofModule = symbol.starts_with("PLOV_") || symbol.starts_with("GRAV_") || symbol.starts_with("VEK_");
    if (!ofModule || withOtherParameters.contains(symbol)) return {};

    const auto function = reinterpret_cast<void (*)(Context*)>(dlsym(RTLD_DEFAULT, symbol.c_str()));
    if (function == nullptr) return {};
    return [function](Context& run) { function(&run); };
}

} // namespace plov
