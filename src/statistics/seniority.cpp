/*
 * Works out anniversaries within a range of dates and gathers an employee's ended periods of
 * employment. The anniversary functions use only the dates they are given. The employment
 * functions read EMR rows through the cached EndedEmployment by the code in `run.EMP`, so that
 * record has to be loaded before they are called.
 */
#include "statistics/seniority.h"

#include "dictionary/by_employee.h"

namespace plov::statistics {
namespace {

struct EndedEmployment : ByEmployee<KAVEL::EMR> {
    explicit EndedEmployment(Context& run) : ByEmployee{run, {.stop = {"{error} EMR {driver}", false}}} {}
};

/// The same month and day in another year.
Date inYear(int year, Date date) {
    // The minimum stops a day from running into the next month: 29 February 2020 read in 2023
    // becomes 28 February.
    return date ? std::min(Date::of(year, date.month(), date.day()), monthEnd(year, date.month())) : Date{};
}

} // namespace

std::vector<int> anniversaryYears(Date date, Date from, Date to) {
    std::vector<int> years;
    if (!date || !to) return years;
    // A first date that is blank, or of a later year, is read in the year of the last.
    const int firstYear = from ? std::min(from.year(), to.year()) : to.year();
    for (int year = to.year(); year >= firstYear; --year)
        if (isWithin(inYear(year, date), inYear(firstYear, from), to)) years.push_back(year);
    return years;
}

int quinquennium(Date seniority, Date from, Date to) {
    // The years come latest first, so the first hit wins: seniority from 1 March 2010 and a range
    // of 2015 through 2020 give 10, not 5.
    for (const int year : anniversaryYears(seniority, from, to))
        if (const int served = year - seniority.year(); served > 0 && served % 5 == 0) return served;
    return 0;
}

std::vector<KAVEL::EMR> earlierEmployment(Context& run) {
    std::vector<KAVEL::EMR> periods = run.cached<EndedEmployment>().of(run.EMP.EMPLEADO);
    std::erase_if(periods, [&](const KAVEL::EMR& EMR) { return EMR.F_ANTIGUEDAD >= run.EMP.F_ANTIGUEDAD; });
    return periods;
}

Text terminationReason(Context& run) {
    for (const KAVEL::EMR& EMR : run.cached<EndedEmployment>().of(run.EMP.EMPLEADO))
        if (EMR.F_RETIRO == run.EMP.F_RETIRO) return run.find<KAVEL::MTR>(EMR.MOTIVO).DESCRIPCION;
    return {};
}

int daysOf(const std::vector<KAVEL::EMR>& periods, Ends ends) {
    int days = 0;
    for (const KAVEL::EMR& EMR : periods)
        if (EMR.F_ANTIGUEDAD && EMR.F_RETIRO)
            days += EMR.F_RETIRO - EMR.F_ANTIGUEDAD + (ends == Ends::CountBoth ? 1 : 0);
    return days;
}

} // namespace plov::statistics
