/*
 * Finds an employee's salary rows, the one in force, and the factors that go with a salary or a
 * working day. `SalaryHistories` keeps compact rows and rebuilds full records for one employee at
 * a time; `O_CNSHSL` walks them and leaves its choice in `run.HSL`.
 */
#include "dictionary/by_employee.h"
#include "siblings/briso.h"

#include <array>
#include <set>

namespace plov::BRISO {
namespace {

/// A large payroll has hundreds of thousands of salary rows with only a few combinations of codes, so the rows are
/// kept as numbers and share their codes.
class SalaryHistories {
public:
    explicit SalaryHistories(Context& run)
        : rows_{run, {.order = "HSL.EMPLEADO, HSL.F_AUMENTO"}, [this](const KAVEL::HSL& HSL) { return keep(HSL); }} {}

    // The result is one shared vector, overwritten when another employee is asked for, so callers
    // should copy what they need to keep.
    const std::vector<KAVEL::HSL>& of(const Text& employee) {
        if (employee == employee_) return history_;
        history_.clear();
        for (const Row& row : rows_.of(employee)) history_.push_back(whole(employee, row));
        employee_ = employee;
        return history_;
    }

private:
    using Codes = std::array<Text, 4>;

    struct Row {
        int CNSHSL;
        Date F_AUMENTO;
        double SALARIO, FACT_PREST, IND_JORNADA;
        const Codes* codes;
    };

    Row keep(const KAVEL::HSL& HSL) {
        // Names every column, so that a new one cannot be forgotten here.
        const auto& [EMPLEADO, CNSHSL, F_AUMENTO, SALARIO, FACT_PREST, TPSALARIO, COD_FACTOR, COD_MOTIVO, IND_JORNADA,
                     TIPO_NOM] = HSL;
        // `insert` returns the existing element for a known combination, and a set never moves its
        // elements, so the pointer stays valid as more are added.
        const Codes& codes = *codes_.insert(Codes{TPSALARIO, COD_FACTOR, COD_MOTIVO, TIPO_NOM}).first;
        return {CNSHSL, F_AUMENTO, SALARIO, FACT_PREST, IND_JORNADA, &codes};
    }

    static KAVEL::HSL whole(const Text& employee, const Row& row) {
        // The order of the codes must match the one in `keep`; all four are text, so a swap would
        // still compile.
        const auto& [TPSALARIO, COD_FACTOR, COD_MOTIVO, TIPO_NOM] = *row.codes;
        return {.EMPLEADO = employee,
                .CNSHSL = row.CNSHSL,
                .F_AUMENTO = row.F_AUMENTO,
                .SALARIO = row.SALARIO,
                .FACT_PREST = row.FACT_PREST,
                .TPSALARIO = TPSALARIO,
                .COD_FACTOR = COD_FACTOR,
                .COD_MOTIVO = COD_MOTIVO,
                .IND_JORNADA = row.IND_JORNADA,
                .TIPO_NOM = TIPO_NOM};
    }

    ByEmployee<KAVEL::HSL, Row> rows_;
    std::set<Codes> codes_;
    std::optional<Text> employee_;
    std::vector<KAVEL::HSL> history_; ///< of that employee
};

template <KAVEL::Record R>
double factorOf(Context& run, const Text& code) {
    R row;
    // A blank or unknown code gives 1, which changes nothing in a multiplication.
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
        // Rows come by date, so the last one not after F_ULT_SALAR stands, unless the row numbered
        // CNSHSL turns up, which wins whatever its date. With raises 1, 2 and 3 in January, June
        // and December and F_ULT_SALAR in July, CNSHSL 3 gives raise 3, and an unknown number
        // gives raise 2.
        if (HSL.CNSHSL == EMP.CNSHSL || HSL.F_AUMENTO <= EMP.F_ULT_SALAR) inForce = &HSL;
        if (HSL.CNSHSL == EMP.CNSHSL) break;
    }
    // Blanked when nothing applies, so that the previous employee's salary does not linger.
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
