#include "common/periods.h"

#include "common/query.h"

namespace plov {
namespace {

Text inPayroll(const Text& table, const Text& type, const Text& payrollClass) {
    return equals(table + ".TIPO_NOM", type) + " AND " + equals(table + ".CLASE_NOM", payrollClass);
}

} // namespace

Period periodOf(const GlobalFields& GLO, WhichPeriod which) {
    const auto [year, month, number] = periodFields(GLO, which);
    return {year, month, number};
}

void setPeriod(GlobalFields& GLO, WhichPeriod which, const Period& period) {
    periodFields(GLO, which) = std::tie(period.ANO, period.MES, period.PERIODO);
}

bool hasPeriodRange(const GlobalFields& GLO) {
    return !isBlank(GLO.TIPO_NOM) && !isBlank(GLO.CLASE_NOM) && periodOf(GLO, WhichPeriod::From).isComplete() &&
           periodOf(GLO, WhichPeriod::To).isComplete();
}

bool fetchPeriod(Context& run, WhichPeriod which) {
    const Period period = periodOf(run.GLO, which);
    return run.fetch(run.CPR, run.GLO.TIPO_NOM, run.GLO.CLASE_NOM, period.ANO, period.MES, period.PERIODO);
}

Text inPayroll(const Text& table, const GlobalFields& GLO) {
    return inPayroll(table, GLO.TIPO_NOM, GLO.CLASE_NOM);
}

Text inPeriod(const Text& table, const Period& period) {
    return equals(table + ".ANO", period.ANO) + " AND " + equals(table + ".MES", period.MES) + " AND " +
           equals(table + ".PERIODO", period.PERIODO);
}

Text inPeriodRange(const Text& table, const GlobalFields& GLO) {
    Text condition = between(table + ".ANO," + table + ".MES," + table + ".PERIODO",
                             periodOf(GLO, WhichPeriod::From).joined(), periodOf(GLO, WhichPeriod::To).joined());
    // Selects nothing more nor less, but lets the database use its index.
    if (length(GLO.ANO_D) == 4 && length(GLO.ANO_H) == 4)
        condition += " AND " + between(table + ".ANO", GLO.ANO_D, GLO.ANO_H);
    return condition;
}

Text inChosenPeriods(const Text& table, const GlobalFields& GLO, ChosenPayrolls payrolls) {
    Text condition;
    for (const ChosenPeriod& QCN : GLO.QCN) {
        const Text period = inPeriod(table, {QCN.ANO, QCN.MES, QCN.PERIODO});
        appendTo(condition, " OR ",
                 payrolls == ChosenPayrolls::Own ? inPayroll(table, QCN.TIPO_NOM, QCN.CLASE_NOM) + " AND " + period
                                                 : period);
    }
    return condition.empty() ? "1 = 0" : '(' + condition + ')';
}

} // namespace plov
