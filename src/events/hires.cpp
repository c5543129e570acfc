// Employees who entered or left in a range of dates, in their present employment or an earlier one.
#include "events/listing.h"
#include "events/procedures.h"
#include "frame/employment_dates.h"

#include <algorithm>
#include <utility>

namespace plov {
namespace {

using namespace events;

/// Its seniority and termination dates are only those in the range.
using Line = EmploymentLine;

/// By break value and employee code.
using Lines = std::map<std::pair<Text, Text>, Line>;

ReportLayout layoutOf(const GlobalFields& GLO) {
    ExportLayout exported = employmentExport();
    exported.columns.insert(exported.columns.end(),
                            {{"OFICIO", "@s10", constant("")}, {"OFICIO", "@s80", constant("")}});
    return {
        .geometry = "#REPORT,AT(271,1542,7979,9000),PAPER(PAPER:LETTER)#DETAIL,AT(,,,146)",
        .header = {.title = "Reporte de Ingresos y Retiros",
                   .maker = maker,
                   .notes = {"Del :", dateText(GLO.F_D), "Al :", dateText(GLO.F_H)}},
        .body = {.columns = {{"Empleado", "@s12", &Line::employee},
                             {"Apellidos          Nombres", "@s30", &Line::name},
                             {"F. Antiguedad", "@d6.", &Line::seniority},
                             {"F. Retiro", "@d6.", &Line::terminated},
                             {"Estado", "@s1", &Line::state}},
                 .groups = {breakGroup(GLO, {"Total Empleados :", count("@n9")})},
                 .pageFooter = {"Total General", count("@n9")}},
        .textFile = {.fields = {&Line::RPMTO,
                                &Line::DESCPMTO,
                                &Line::employee,
                                &Line::name,
                                {"@d6.", &Line::seniority},
                                {"@d6.", &Line::terminated},
                                &Line::state}},
        .exported = exported,
    };
}

Line lineOf(Context& run) {
    VEK::VERRMPTO(run);
    auto line = breakLine<Line>(run);
    line.takeEmployee(run.EMP);
    line.name = fullName(run.EMP, 30);
    return line;
}

/// Adds the employment periods of EMP or EMR. An employee has one line, with the latest entry and the latest
/// termination in the range, and the present state decides for earlier periods too.
template <KAVEL::Record R>
void addPeriods(Context& run, Report& report, R& buffer, Lines& lines) {
    const DateRange range = chosenDates(run.GLO);
    const Text& table = R::table().name;
    const Selection periods{.condition = range.eitherEndOf(table + ".F_ANTIGUEDAD", table + ".F_RETIRO"),
                            .terminated = Terminated::WhenAsked,
                            .stop = {"{code} {table} {driver} {sql}"}};
    forEachEvent(run, report, buffer, periods, [&](const R& period) {
        const Line fresh = lineOf(run);
        Line& line = lines.try_emplace({fresh.RPMTO, fresh.employee}, fresh).first->second;
        if (range.contains(period.F_ANTIGUEDAD)) line.seniority = std::max(line.seniority, period.F_ANTIGUEDAD);
        if (range.contains(period.F_RETIRO)) line.terminated = std::max(line.terminated, period.F_RETIRO);
    });
}

} // namespace

void PLOV::RPTINGYRET(Context& run) {
    // The breaks are those just chosen, whatever "Clasificado por :" another window has left.
    const Text otherWindows = std::exchange(run.GLO.CLASIFICA, "Definida");
    Report report{run, {.key = "Plov:RptIngyRet"}};
    report.body([&] {
        report.open(layoutOf(run.GLO));
        Lines lines;
        addPeriods(run, report, run.EMP, lines);
        addPeriods(run, report, run.EMR, lines);
        for (const auto& [key, line] : lines) report.print(line);
    });
    run.GLO.CLASIFICA = otherWindows;
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTINGYRET)
