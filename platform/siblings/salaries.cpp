#include "dictionary/by_employee.h"
#include "siblings/briso.h"

namespace plov::BRISO {
namespace {

struct SalaryHistories : ByEmployee<KAVEL::HSL> {
    explicit SalaryHistories(Context& run) : ByEmployee{run, {.order = "HSL.EMPLEADO, HSL.F_AUMENTO"}} {}
};

template <KAVEL::Record R>
double factorOf(Context& run, const Text& code) {
    R row;
    return !isBlank(code) && run.fetch(row, code) ? row.FACTOR : 1;
}

} // namespace

const std::vector<KAVEL::HSL>& salaryHistory(Context& run, const Text& employee) {
    return run.cached<SalaryHistories>().of(employee);
}

bool O_CNSHSL(Context& run) {
    const KAVEL::EMP& EMP = run.EMP;
    const KAVEL::HSL* inForce = nullptr;
    for (const KAVEL::HSL& HSL : salaryHistory(run, EMP.EMPLEADO)) {
        if (HSL.CNSHSL == EMP.CNSHSL || HSL.F_AUMENTO <= EMP.F_ULT_SALAR) inForce = &HSL;
        if (HSL.CNSHSL == EMP.CNSHSL) break;
    }
    run.HSL = inForce != nullptr ? *inForce : KAVEL::HSL{};
    return inForce != nullptr;
}

double O_FACTOR(Context& run, const Text& JORNADA) {
    return factorOf<KAVEL::JOR>(run, JORNADA);
}

double O_FCTHSL(Context& run, const KAVEL::HSL& HSL) {
    return factorOf<KAVEL::FSL>(run, HSL.COD_FACTOR);
}

} // namespace plov::BRISO
