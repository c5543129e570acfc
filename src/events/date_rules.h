// When an event belongs to a range of dates, and when an absence ends. The rules look alike; each report has its own.
#pragma once

#include "common/query.h"

namespace plov::events {

/// Both days included.
struct DateRange {
    Date from, to;

    bool contains(Date day) const { return day && from <= day && day <= to; }

    /// An event that starts before the range and ends after it fails this test.
    bool hasEitherEnd(Date first, Date last) const { return contains(first) || contains(last); }

    /// Of an event that has either end inside. A range with no first day lets them all through.
    bool holdsWhole(Date first, Date last) const { return !from || (from <= first && last <= to); }

    bool overlaps(Date first, Date last) const { return first <= to && last >= from; }

    /// `hasEitherEnd` as a condition on two columns.
    Text eitherEndOf(const Text& first, const Text& last) const {
        return '(' + between(first, from, to) + " OR " + between(last, from, to) + ')';
    }
};

/// A part of a day counts as a day, and so does every day of the calendar. No date when a day has no hours.
inline Date lastDayOfAbsence(Date first, double hours, double hoursPerDay) {
    if (hoursPerDay <= 0) return {};
    return hours < hoursPerDay ? first : first + (roundUp(hours / hoursPerDay) - 1);
}

/// The hours of a day in the payroll type of `run.EMP`.
inline double payrollHoursPerDay(Context& run) {
    return run.find<KAVEL::TNM>(run.EMP.TIPO_NOM).HRS_DIA;
}

/// The same for the employee's working day, which may be part-time.
inline double workingHoursPerDay(Context& run) {
    return payrollHoursPerDay(run) * BRISO::O_FACTOR(run, run.EMP.JORNADA);
}

} // namespace plov::events
