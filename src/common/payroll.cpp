#include "common/payroll.h"

#include "siblings/briso.h"

namespace plov {

Text fullName(const KAVEL::EMP& EMP, std::size_t width) {
    return cut(EMP.APELLIDO + ' ' + EMP.NOMBRE, width);
}

Decimal yearsBetween(Date start, Date end) {
    return start && end ? Decimal{end - start} / 365 : 0;
}

double hourlySalary(const KAVEL::HSL& HSL, const KAVEL::TNM& TNM) {
    return quotient(HSL.SALARIO, TNM.DIAS_P * TNM.HRS_DIA);
}

double monthlySalary(const KAVEL::HSL& HSL, const KAVEL::TNM& TNM) {
    return hourlySalary(HSL, TNM) * TNM.HRS_MES;
}

double monthlySalaryWithFactors(Context& run) {
    return monthlySalary(run.HSL, run.TNM) * BRISO::O_FACTOR(run, run.EMP.JORNADA) * BRISO::O_FCTHSL(run, run.HSL);
}

double shareOrWhole(const KAVEL::CAD& CAD) {
    return CAD.PORCENT > 0 ? CAD.PORCENT / 100 : 1;
}

bool isPaidInKind(Context& run, const KAVEL::MLQ& MLQ, TextView variable) {
    return MLQ.ESTADO == "2" && sameIgnoringCase(BRISO::VARCPTGEN(run, MLQ.CONCEPTO, variable), "S");
}

IntegralRule integralRule(Context& run) {
    const Text letter = upper(cut(BRISO::LEERVSV(run, "HSL:TIPO_INTEGRAL", "N"), 1));
    if (letter == "S") return IntegralRule::Subtract;
    if (letter == "D") return IntegralRule::Divide;
    return letter == "I" ? IntegralRule::Inverse : IntegralRule::None;
}

double integralSalary(double amount, double FACT_PREST, IntegralRule rule) {
    if (FACT_PREST <= 0) return amount;
    switch (rule) {
    case IntegralRule::Subtract: return amount * (1 - FACT_PREST / 100);
    case IntegralRule::Divide: return amount / (1 + FACT_PREST / 100);
    case IntegralRule::Inverse: return quotient(amount, 1 - FACT_PREST / 100);
    case IntegralRule::None: break;
    }
    return amount;
}

double salaryValue(Context& run, IntegralRule rule) {
    run.fetch(run.TNM, run.EMP.TIPO_NOM);
    BRISO::O_CNSHSL(run);
    return integralSalary(monthlySalaryWithFactors(run), run.HSL.FACT_PREST, rule);
}

} // namespace plov
