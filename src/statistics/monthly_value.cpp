// What one employee adds to a comparison in one month.
#include "common/payroll.h"
#include "common/query.h"
#include "common/trace.h"
#include "dictionary/by_employee.h"
#include "statistics/procedures.h"
#include "statistics/seniority.h"

#include <algorithm>

namespace plov {
namespace {

struct Month {
    Date first, last;
};

/// One for the run: it is asked 24 times for every employee, and so announces itself and reads its settings only once.
class MonthlyValue {
public:
    explicit MonthlyValue(Context& context)
        : run{context}, EMP{context.EMP}, trace_{context, "Plov:WinInfcmpt"},
          countsLeavers_{cut(BRISO::LEERVSV(context, "Plov:WinInfcmptCM", "S"), 4)},
          endedEmployment_{context, {.stop = {"{error} {sql} {driver}"}}} {
        run.desktop.entered("PLOV:CALCULAR");
    }

    /// The cut-off month is one of the comparison year, whichever year is asked for.
    bool isAfterCutOff(Month month) const {
        const int cutOffMonth = toInt(run.GLO.MESCTE);
        if (cutOffMonth <= 0) return false;
        const Date cutOff = Date::of(toInt(run.GLO.ANOCNT), cutOffMonth, 1);
        if (month.first <= cutOff) return false;
        trace_(" Empleado ", EMP.EMPLEADO, " loC:f_base ", month.first, " loc:f_corte ", cutOff);
        return true;
    }

    bool isEmployed(Month month, Date endDate, Date seniorityDate, bool includeTerminated) {
        if (EMP.ESTADO == "R") return includeTerminated && wasEmployed(month, "Estado", seniorityDate);
        const Date seniority = seniorityDate ? seniorityDate : EMP.F_ANTIGUEDAD;
        if (seniority > month.last) return wasEmployed(month, "F antiguedad", seniority);
        if (!endDate) return true;
        const bool employed = month.last <= endDate;
        trace_(" Empleado ", EMP.EMPLEADO, " In:F_ingreso ", endDate, " LOC:F_HASTA ", month.last, " flag ", employed);
        return employed;
    }

    double salary(Month month) {
        findSalary(month);
        run.fetch(run.TNM, EMP.TIPO_NOM);
        const double value = monthlySalaryWithFactors(run);
        trace_(" Empleado ", EMP.EMPLEADO, " Salario ", value, " al LOC:F_HASTA ", month.last, " EMP:F_Ult_Salar ",
               EMP.F_ULT_SALAR);
        return value;
    }

private:
    /// In a period that has ended. The month of leaving counts, unless the setting is "N" or only its first day was
    /// worked.
    bool wasEmployed(Month month, TextView askedBecause, Date seniority) {
        const Date leftAfter = sameIgnoringCase(trim(countsLeavers_), "N") ? month.last : month.first;
        if (trace_)
            trace_(" Verificando Retiro por ", askedBecause, " para Empleado ", EMP.EMPLEADO, " filtro ",
                   "F_ANTIGUEDAD <= " + FNSQLFMT(month.last) + " AND F_RETIRO > " + FNSQLFMT(leftAfter),
                   " in:F_antiguedad ", seniority, " loc:f_desde ", leftAfter, " Plov:WinInfcmptCM ", countsLeavers_);
        return std::ranges::any_of(endedEmployment_.of(EMP.EMPLEADO), [&](const KAVEL::EMR& EMR) {
            return EMR.F_ANTIGUEDAD <= month.last && EMR.F_RETIRO > leftAfter;
        });
    }

    /// Into `run.HSL`. A raise on the month's last day counts from the next month. Where there is no salary by then,
    /// the present one stands in, and the process log says so.
    void findSalary(Month month) {
        const std::vector<KAVEL::HSL>& history = BRISO::salaryHistory(run, EMP.EMPLEADO);
        const auto later = std::ranges::lower_bound(history, month.last, {}, &KAVEL::HSL::F_AUMENTO);
        run.HSL = later == history.begin() ? KAVEL::HSL{} : *std::prev(later);
        if (run.HSL.SALARIO > 0) return;
        const Text who = " Empleado " + EMP.EMPLEADO;
        const Text lastRaise = dateText(EMP.F_ULT_SALAR);
        run.RRU.add(who + " Salario al LOC:F_HASTA " + dateText(month.last) +
                    " NO Ubicado , se calcula con el ultimo EMP:F_Ult_Salar " + lastRaise);
        if (!BRISO::O_CNSHSL(run)) run.RRU.add(who + " Sin salario definido al EMP:F_Ult_Salar " + lastRaise);
    }

    Context& run;
    const KAVEL::EMP& EMP;
    Trace trace_;
    Text countsLeavers_;
    ByEmployee<KAVEL::EMR> endedEmployment_;
};

} // namespace

double PLOV::CALCULAR(Context& run, Date endDate, Date seniorityDate, int year, int month, bool includeTerminated,
                      TextView mode) {
    auto& value = run.cached<MonthlyValue>();
    const Month days{Date::of(year, month, 1), statistics::monthEnd(year, month)};
    if (value.isAfterCutOff(days) || !value.isEmployed(days, endDate, seniorityDate, includeTerminated)) return 0;
    return sameIgnoringCase(trim(mode), "S") ? value.salary(days) : 1;
}

} // namespace plov

double PLOV_CALCULAR(plov::Context* run, int endDate, int seniorityDate, int year, int month, int includeTerminated,
                     const char* mode) {
    using plov::Date;
    return plov::PLOV::CALCULAR(*run, Date{endDate}, Date{seniorityDate}, year, month, includeTerminated != 0,
                                mode == nullptr ? "" : mode);
}
