// Employees who entered or left in a range of dates, in their present employment or an earlier one.
#include "events/listing.h"
#include "events/procedures.h"

#include <algorithm>
#include <utility>

namespace plov {
namespace {

using namespace events;

struct Line : EmployeeLine {
    Date entered, left; ///< only those in the range
    Date hired, born;
    Text state, sex, payrollType, payrollClass;
};

/// By break value and employee code.
using Lines = std::map<std::pair<Text, Text>, Line>;

ReportLayout layoutOf(const GlobalFields& GLO) {
    return {
        .geometry = "#REPORT,AT(271,1542,7979,9000),PAPER(PAPER:LETTER)#DETAIL,AT(,,,146)",
        .header = {.title = "Reporte de Ingresos y Retiros",
                   .maker = maker,
                   .notes = {"Del :", dateText(GLO.F_D), "Al :", dateText(GLO.F_H)}},
        .body = {.columns = {{"Empleado", "@s12", &Line::employee},
                             {"Apellidos          Nombres", "@s30", &Line::name},
                             {"F. Antiguedad", "@d6.", &Line::entered},
                             {"F. Retiro", "@d6.", &Line::left},
                             {"Estado", "@s1", &Line::state}},
                 .groups = {breakGroup(GLO, {"Total Empleados :", count("@n9")})},
                 .pageFooter = {"Total General", count("@n9")}},
        .textFile = {.fields = {&Line::RPMTO,
                                &Line::DESCPMTO,
                                &Line::employee,
                                &Line::name,
                                {"@d6.", &Line::entered},
                                {"@d6.", &Line::left},
                                &Line::state}},
        .exported = {"Reporte por Fechas de Cumplimiento",
                     {{"CLASIFICADO", "@S20", &Line::CAMRPMTO},
                      {"", "@S20", &Line::RPMTO},
                      {"", "@S20", &Line::DESCPMTO},
                      {"CODIGO DE EMPLEADO", "@s20", &Line::employee},
                      {"NOMBRE", "@S35", &Line::name},
                      {"FECHA DE INGRESO", "@d6.", &Line::hired},
                      {"FECHA  ANTIGüEDAD", "@d6.", &Line::entered},
                      {"FECHA DE NACIMIENTO", "@d6.", &Line::born},
                      {"FECHA DE RETIRO", "@d6.", &Line::left},
                      {"SEXO", "@s1", &Line::sex},
                      {"TIPO DE NOMINA QUINCENAL \\ MES", "@s2", &Line::payrollType},
                      {"CLASE DE NOMINA", "@s2", &Line::payrollClass},
                      {"DIAS_TRB", "@n5b", constant(0)},
                      {"AÑOS_TRB", "@n3", constant(0)},
                      {"ESTADO EMPLEADO", "@s1", &Line::state},
                      {"OFICIO", "@s10", constant("")},
                      {"OFICIO", "@s80", constant("")}}},
    };
}

Line lineOf(Context& run) {
    auto line = employeeLine<Line>(run, 30, VEK::VERRMPTO);
    line.hired = run.EMP.F_INGRESO;
    line.born = run.EMP.F_NACE;
    line.state = run.EMP.ESTADO;
    line.sex = run.EMP.SEXO;
    line.payrollType = run.EMP.TIPO_NOM;
    line.payrollClass = run.EMP.CLASE_NOM;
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
        if (range.contains(period.F_ANTIGUEDAD)) line.entered = std::max(line.entered, period.F_ANTIGUEDAD);
        if (range.contains(period.F_RETIRO)) line.left = std::max(line.left, period.F_RETIRO);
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
