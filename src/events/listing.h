// What the listings of employees' events share: the window's selection, the line's employee and the break group.
#pragma once

#include "common/employees.h"
#include "common/payroll.h"
#include "events/date_rules.h"
#include "frame/report.h"

namespace plov::events {

constexpr const char* maker = "Sistema Taluvent";
constexpr std::size_t shortName = 35, longName = 160;

struct EmployeeLine : BreakLine {
    Text employee, name;
};

/// A new line for `run.EMP`, with its break.
template <std::derived_from<EmployeeLine> Line>
Line employeeLine(Context& run, std::size_t nameWidth) {
    GRAV::DISRMPTOINF(run);
    auto line = breakLine<Line>(run);
    line.employee = run.EMP.EMPLEADO;
    line.name = fullName(run.EMP, nameWidth);
    return line;
}

inline DateRange chosenDates(const GlobalFields& GLO) {
    return {GLO.F_D, GLO.F_H};
}

struct Selection {
    Text condition;
    Terminated terminated;
    Restriction restriction = Restriction::OfTable;
    StopMessage stop;
};

/// Visits the selected rows of the chosen employees, in the window's order, with their employee in `run.EMP`.
template <KAVEL::Record R, std::invocable<const R&> Visit>
void forEachEvent(Context& run, Report& report, R& buffer, const Selection& selection, Visit visit) {
    constexpr bool readsEmployees = std::same_as<R, KAVEL::EMP>;
    Query query = chosenEmployees(run.GLO, selection.terminated);
    if (!readsEmployees) query.from = joinedToEmployee(R::table().name);
    query.where.push_back(selection.condition);
    query.restriction = selection.restriction;
    query.stop = selection.stop;
    for (const R& row : select(run, buffer, query)) {
        if (!readsEmployees) run.fetch(run.EMP, row.EMPLEADO);
        report.progress(fullName(run.EMP));
        visit(row);
    }
}

/// Headed by the break's fields, value and description.
inline Group breakGroup(const GlobalFields& GLO, Band footer, const Picture& codes = "@s255",
                        const Picture& description = "@s255") {
    return {.on = &BreakLine::RPMTO,
            .header = {field(codes, &BreakLine::CAMRPMTO), field(codes, &BreakLine::RPMTO),
                       field(description, &BreakLine::DESCPMTO)},
            .footer = std::move(footer),
            .pageAfter = GLO.SALTO};
}

} // namespace plov::events
