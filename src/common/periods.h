// Payrolls and periods, and the conditions that select their movement.
#pragma once

#include "dictionary/context.h"

namespace plov {

struct Period {
    Text ANO, MES, PERIODO;

    /// Periods compare as this text.
    Text joined() const { return ANO + MES + PERIODO; }
    bool isComplete() const { return !isBlank(ANO) && !isBlank(MES) && !isBlank(PERIODO); }
};

/// The three periods among the shared fields: GLO.ANO, MES, PRD; those ending in _D; those ending in _H.
enum class WhichPeriod { Single, From, To };

/// References to the year, month and number.
template <class Fields>
auto periodFields(Fields& GLO, WhichPeriod which) {
    if (which == WhichPeriod::From) return std::tie(GLO.ANO_D, GLO.MES_D, GLO.PRD_D);
    if (which == WhichPeriod::To) return std::tie(GLO.ANO_H, GLO.MES_H, GLO.PRD_H);
    return std::tie(GLO.ANO, GLO.MES, GLO.PRD);
}

Period periodOf(const GlobalFields& GLO, WhichPeriod which);
void setPeriod(GlobalFields& GLO, WhichPeriod which, const Period& period);

/// Whether the payroll, the "from" period and the "to" period are all filled in.
bool hasPeriodRange(const GlobalFields& GLO);

/// Reads that period of the payroll GLO.TIPO_NOM, CLASE_NOM into `run.CPR`.
bool fetchPeriod(Context& run, WhichPeriod which);

// Conditions on a table that has the columns TIPO_NOM, CLASE_NOM, ANO, MES and PERIODO.

/// The payroll GLO.TIPO_NOM, CLASE_NOM.
Text inPayroll(const Text& table, const GlobalFields& GLO);

Text inPeriod(const Text& table, const Period& period);

/// From the "from" period to the "to" period, of any payroll.
Text inPeriodRange(const Text& table, const GlobalFields& GLO);

/// Any period of GLO.QCN, each in its own payroll, or in any payroll where a caller selects the payroll itself.
enum class ChosenPayrolls { Own, Any };
Text inChosenPeriods(const Text& table, const GlobalFields& GLO, ChosenPayrolls payrolls = ChosenPayrolls::Own);

} // namespace plov
