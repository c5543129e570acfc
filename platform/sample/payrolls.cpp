/*
 * Builds the calendar of both payrolls once, on the first call of `periods()`, and from then on
 * hands out references into that one constant list. `settlementPeriod()` searches the same list,
 * and `addPayrolls` stores it after the payroll types and the class that its rows name by code.
 */
#include "sample/payrolls.h"

#include "sample/subjects.h"

#include <algorithm>

namespace plov::sample {
namespace {

KAVEL::CPR period(const char* payrollType, const char* number, const char* name, Date first, Date last) {
    static constexpr const char* months[]{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                          "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    KAVEL::CPR row{.TIPO_NOM = payrollType,
                   .CLASE_NOM = payrollClass,
                   .ANO = concat(first.year()),
                   .MES = padLeft(concat(first.month()), 2, '0'),
                   .PERIODO = number,
                   .F_INI = first,
                   .F_FIN = last,
                   .TIPOPERIODO = "N",
                   .DESCRIPCION = concat(name, " de ", months[first.month() - 1])};
    // Reads the end date set above, so the row has to be complete first. Three periods end on the
    // last day and get "A".
    row.ESTADO = isLast(row) ? "A" : "C";
    return row;
}

std::vector<KAVEL::CPR> calendar() {
    constexpr int months = 24;
    const auto day = [](int month, int dayOfMonth) { return Date::of(2023, month, dayOfMonth); };
    std::vector<KAVEL::CPR> all;
    // Month 1 is January 2023 and month 24 is December 2024, so `Date::of` has to carry months
    // past 12 into the next year. Day 0 of the next month is the last day of this one: `day(25,
    // 0)` has to be 31 December 2024 for `isLast` to match.
    for (int month = 1; month <= months; ++month) {
        all.push_back(period(fortnightly, "01", "Primera quincena", day(month, 1), day(month, 15)));
        all.push_back(period(fortnightly, "02", "Segunda quincena", day(month, 16), day(month + 1, 0)));
    }
    all.push_back(period(fortnightly, "03", "Definitivas", day(months, 16), day(months, 31)));
    // `period` marks every row "N". `settlementPeriod` finds this row by its "D", so the calendar
    // must hold one.
    all.back().TIPOPERIODO = "D";
    for (int month = 1; month <= months; ++month)
        all.push_back(period(monthly, "01", "Mes", day(month, 1), day(month + 1, 0)));
    return all;
}

} // namespace

const std::vector<KAVEL::CPR>& periods() {
    static const std::vector<KAVEL::CPR> all = calendar();
    return all;
}

bool isLast(const KAVEL::CPR& period) {
    return period.F_FIN == Date::of(2024, 12, 31);
}

const KAVEL::CPR& settlementPeriod() {
    static const KAVEL::CPR& found = *std::ranges::find(periods(), "D", &KAVEL::CPR::TIPOPERIODO);
    return found;
}

// The first fortnight of March 2024 gives "20240301". The payroll type is left out, so the monthly
// period of that March has the same key.
Text periodKey(const KAVEL::CPR& period) {
    return period.ANO + period.MES + period.PERIODO;
}

void addPayrolls(Database& database) {
    using namespace KAVEL;
    const auto type = [](const char* code, double days, const char* name) {
        return TNM{
            .TIPO_NOM = code, .DIAS_P = days, .HRS_DIA = hoursPerDay, .HRS_MES = hoursPerMonth, .DESCRIPCION = name};
    };
    insert<TNM>(database, {type(fortnightly, 15, "Quincenal"), type(monthly, 30, "Mensual")});
    insert<CNM>(database, {{.CLASE_NOM = payrollClass, .DESCRIPCION = "General"}});
    insert<NOM>(database, {{fortnightly, payrollClass, "Nómina quincenal"}, {monthly, payrollClass, "Nómina mensual"}});
    insert(database, periods());
}

} // namespace plov::sample
