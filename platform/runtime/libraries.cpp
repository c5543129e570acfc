/*
 * Finds the folder of the binary that holds this code, and fetches C functions from libraries
 * opened by absolute path, turning each loader error into a Failure.
 */
#include "runtime/libraries.h"

#include <dlfcn.h>

namespace plov {

Path moduleFolder() {
    // Its address lies inside this module, so dladdr reports the file that was loaded for it.
    static const char inModule = 0;
    Dl_info module{};
    if (dladdr(&inModule, &module) == 0) throw Failure{"No se pudo hallar la carpeta del programa"};
    return std::filesystem::absolute(module.dli_fname).parent_path();
}

void* loadProcedure(const Path& library, const Text& name) {
    void* const handle = dlopen(std::filesystem::absolute(library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw Failure{"No se pudo cargar la biblioteca " + library.string() + ": " + dlerror()};
    void* const procedure = dlsym(handle, name.c_str());
    if (procedure == nullptr) throw Failure{"La biblioteca " + library.string() + " no tiene el procedimiento " + name};
    return procedure;
}

} // namespace plov
