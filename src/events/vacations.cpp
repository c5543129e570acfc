// Vacations that really start or end in a range of dates, by name within each break.
#include "events/listing.h"
#include "events/procedures.h"

#include <algorithm>

namespace plov {
namespace {

using namespace events;

// One vacation with its employee and break fields copied in, so that the lines can be sorted after
// the reading is over.
struct Line : EmployeeLine {
    int year = 0, number = 0;
    Date plannedLeave, plannedReturn, realLeave, realReturn;
    Decimal daysTaken, daysPaid;
    Text kind;
};

// The spans point to columns by their position, counted from 1: 5 to 6 are the planned dates, 7 to
// 8 the real ones, 9 to 10 the two counts of days. A column put in or taken out moves these
// numbers. The text file has its own order, with daysPaid before daysTaken, so a change to the
// printed columns does not carry over to it.
ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(385,1552,7750,8688),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,146)",
        .header = {.title = "Reporte de Vacaciones", .maker = maker},
        .body = {.columns = {{"Empleado", "@s12", &Line::employee},
                             {"Apellidos Nombre", "@s35", &Line::name},
                             {"Año ", "@s4", &Line::year},
                             {"", "@n2", &Line::number},
                             {"Salida", "@d6.", &Line::plannedLeave},
                             {"Regreso", "@d6.", &Line::plannedReturn},
                             {"Salida", "@d6.", &Line::realLeave},
                             {"Regreso", "@d6.", &Line::realReturn},
                             {"Disfrut.", "@n3", &Line::daysTaken, Total::Summed},
                             {"Comp.", "@n3", &Line::daysPaid, Total::Summed},
                             {"Vacaciones", "@s10", &Line::kind}},
                 .spans = {{"Programadas", 5, 6}, {"Reales", 7, 8}, {"Dias", 9, 10}, {"Tipo de ", 11, 11}},
                 .groups = {breakGroup(GLO,
                                       {field("@s255", &Line::RPMTO), field("@s255", &Line::DESCPMTO), totals("@n5")})},
                 .pageFooter = {"Total General ", totals("@n5")}},
        .textFile = {.fields = {&Line::employee,
                                &Line::name,
                                &Line::year,
                                &Line::number,
                                {"@D6.", &Line::plannedLeave},
                                {"@D6.", &Line::plannedReturn},
                                {"@D6.", &Line::realLeave},
                                {"@D6.", &Line::realReturn},
                                &Line::daysPaid,
                                &Line::daysTaken}},
        .exported = {"Reporte Personal de Vacaciones Clasificado ",
                     {{"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"RPMTO", "@S20", &Line::RPMTO},
                      {"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"EMPLEADO", "@s20", &Line::employee},
                      {"NOMBRES", "@S20", &Line::name},
                      {"AñO DE PROGRAMACIóN", "@n4", &Line::year},
                      {"CONSECUTIVO", "@n2", &Line::number},
                      {"FECHA SALIDA PROGRAMADA", "@d6.", &Line::plannedLeave},
                      {"FECHA REGRESO PROGRAMADA", "@d6.", &Line::plannedReturn},
                      {"FECHA REGRESO PROGRAMADA", "@d6.", &Line::plannedReturn},
                      {"FECHA SALIDA REAL", "@d6.", &Line::realLeave},
                      {"FECHA REGRESO REAL", "@d6.", &Line::realReturn},
                      {"FECHA REGRESO REAL", "@d6.", &Line::realReturn},
                      {"DíAS DE VACACIONES", "@n3", &Line::daysTaken},
                      {"TIPO", "@S20", &Line::kind},
                      {"STRING99", "@S20", &Line::STRING99}}},
    };
}

// The employee part is taken from run and not from VAC, so the call belongs inside the reading of
// that record.
Line lineOf(Context& run, const KAVEL::VAC& VAC) {
    auto line = employeeLine<Line>(run, shortName);
    line.year = VAC.ANO;
    line.number = VAC.CNS;
    line.plannedLeave = VAC.F_SAL_P;
    line.plannedReturn = VAC.F_REG_P;
    line.realLeave = VAC.F_SAL_R;
    line.realReturn = VAC.F_REG_R;
    line.daysTaken = Decimal{VAC.DIAS_VAC};
    line.daysPaid = Decimal{VAC.DIAS_DIN};
    // Only the code "1" prints as Extralegal; a blank or any other code prints as Legal.
    line.kind = VAC.TIPO_VAC == "1" ? "Extralegal" : "Legal";
    return line;
}

} // namespace

// Works in two passes: the first turns each selected record into a Line, the second prints the
// lines once they are in order.
void PLOV::RPTVAC(Context& run) {
    Report report{run, {.key = "Plov:RptVAC", .securesCancel = true}};
    report.body([&] {
        report.open(layoutOf(run.GLO));
        // A record needs a state that is not blank and a real date in the range. For a range of
        // March, a leave on 20 February with a return on 5 March counts through its return.
        const Selection taken{.condition = differs("VAC.ESTADO", "") + " AND " +
                                           chosenDates(run.GLO).eitherEndOf("VAC.F_SAL_R", "VAC.F_REG_R"),
                              .terminated = Terminated::Always,
                              .restriction = Restriction::EmployeesOnly};
        // The lines are held back because they are ordered by a name key that is worked out here
        // and is not a column of the query.
        std::vector<Line> lines;
        forEachEvent(run, report, run.VAC, taken, [&](const auto& VAC) { lines.push_back(lineOf(run, VAC)); });
        // RPMTO comes first to keep the lines of a break together for its heading and totals. The
        // employee code follows the name, so that the vacations of two people with the same name
        // do not mix; year and real leave then put each person's vacations in order.
        sortOnce(lines, [&](const Line& line) {
            return std::tuple{line.RPMTO, run.names->key(line.name), line.employee, line.year, line.realLeave};
        });
        for (const Line& line : lines) report.print(line);
    });
}

} // namespace plov

PLOV_EXPORT(PLOV, RPTVAC)
