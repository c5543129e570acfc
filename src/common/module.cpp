#include "common/module.h"

#include "runtime/settings.h"

#include <atomic>

namespace plov {
namespace {

constexpr std::size_t qasisWidth = 100;

std::atomic_flag started;
std::atomic_flag stopped;

/// NOMBRE and CARGO as one text. The module only carries it from one run of the application to the next.
Text QASIS;

} // namespace

void PLOV::INIT(ErrorClass* errors, INIClass* settings) {
    if (started.test_and_set()) return;
    KAVEL::INIT(errors, settings);
    QASIS = KAVEL::settingsManager().TryFetch("Preserved", "QASIS");
}

void PLOV::KILL() {
    if (stopped.test_and_set()) return;
    KAVEL::settingsManager().Update("Preserved", "QASIS", fixedWidth(QASIS, qasisWidth));
}

} // namespace plov

extern "C" void PLOV_INIT(plov::ErrorClass* errors, plov::INIClass* settings) {
    plov::PLOV::INIT(errors, settings);
}

extern "C" void PLOV_KILL() {
    plov::PLOV::KILL();
}
