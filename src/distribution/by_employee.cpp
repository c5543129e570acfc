// The complete distribution by employee: every row, under the employee's social-security data.
#include "common/trace.h"
#include "distribution/normal_lines.h"
#include "distribution/procedures.h"
#include "frame/column_engine.h"

#include <utility>

namespace plov::distribution {
namespace {

struct EmployeeLine : Line {
    Text pension, health, risks, salaryMode, state;
    double basicSalary = 0;
};

ReportLayout layoutOf(Context& run) {
    const GlobalFields& GLO = run.GLO;
    const Band sums{sum(&Line::hours), sum(&Line::earned), sum(&Line::deducted), sum(&Line::signedBenefit).under(6),
                    sum(&Line::net)};
    const Band employeeHeader{field("@s12", &Line::employee),
                              field("@s35", &Line::name),
                              "    Admora Pension :",
                              field("@s2", &EmployeeLine::pension),
                              "    Salud :",
                              field("@s2", &EmployeeLine::health),
                              "    Riesgos :",
                              field("@s2", &EmployeeLine::risks),
                              newRow(),
                              "Basico :",
                              field("@n14.2", &EmployeeLine::basicSalary),
                              "    Modalidad :",
                              field("@s20", &EmployeeLine::salaryMode),
                              "    Estado :",
                              field("@s15", &EmployeeLine::state)};
    return {
        .geometry = "#REPORT,AT(365,1885,7813,8292),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)",
        .header = {.title = "Distribucion de Horas por Empleado",
                   .subtitle = "Completo Normal por Empleado",
                   .reference = "Ref - Grav:RptCompNm",
                   .notes = selectionNotes(run, {.grouping = GLO.AGRUP_CPT_D})},
        .body = {.columns = {{"Empleado |Concepto", "@s4", &Line::conceptCode},
                             {"Descripcion", "@s30", &Line::description},
                             {"Horas", "@n-10.2", &Line::hours},
                             {"Devengados|Valor", "@n-15.2", &Line::earned},
                             {"Deduciones|Valor", "@n-15.2", &Line::deducted},
                             {benefitHeading(GLO), "@n-11b", &Line::benefit},
                             {"", "@s1", &Line::benefitSign},
                             {"Neto", "@n-15.2", &Line::net}},
                 .groups = {breakGroup(&Line::RPMTO, sums, false),
                            {.on = &Line::employee,
                             .header = employeeHeader,
                             .footer = Band{"Total Empleado ", field("@s35", &Line::name)} + sums}},
                 .pageFooter = Band{"Gran Total"} + sums},
        .textFile = {.fields = {&Line::employee, &Line::name, &Line::conceptCode, &Line::description, &Line::hours,
                                &Line::earned, &Line::deducted, &Line::net}},
        .exported = {"Reporte Informe Completo Normal por Empleado",
                     {{"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"EMPLEADO", "@S20", &Line::employee},
                      {"NOMBRE", "@S35", &Line::name},
                      {"CONCEPTO", "@S20", &Line::conceptCode},
                      {"DESCRIPCION", "@S20", &Line::description},
                      {"HORAS", "@n-10.2", &Line::hours},
                      {"DEVENGA", "@n-15.2", &Line::earned},
                      {"DEDUCE", "@n-15.2", &Line::deducted},
                      {"VR_BENEFICIO", "@n18.2", &Line::benefit},
                      {"NETO", "@n-15.2", &Line::net}}},
    };
}

/// One enrolment that is retired, or has a variable salary, marks the employee so.
void describeEmployee(EmployeeLine& line, Context& run, IntegralRule integral) {
    line.basicSalary = hourlyRate(run, integral) * run.find<KAVEL::TNM>(run.EMP.TIPO_NOM).HRS_MES;
    line.pension = line.health = line.risks = {};
    line.salaryMode = "Salario Normal";
    line.state = "Activo";
    for (const KAVEL::ESE& ESE : enrolments(run)) {
        if (!run.fetch(run.SER, ESE.SERVICIO)) continue;
        const Text kind = upper(run.SER.TIPO);
        (kind == "P" ? line.pension : kind == "S" ? line.health : line.risks) = ESE.SERVICIO;
        if (ESE.ESTADO == "R") line.state = "Retirado";
        if (ESE.SAL_VARIABLE != 0) line.salaryMode = "Salario Variable";
    }
}

void traceSeniority(const Trace& trace, const Context& run, const Movement& row, Date from) {
    trace("Por Fecha de Antiguedad Para el empleado ", row.employee, " ACU:F_P ", row.date, " emp:f_antiguedad ",
          run.EMP.F_ANTIGUEDAD, " LOC:f_d ", from, " glo:f_h ", run.GLO.F_H, " acu:horas ", row.hours, " acu:valor ",
          row.value, " ACU:F_P_date ", row.date);
}

void print(Context& run, Report& report) {
    const GlobalFields& GLO = run.GLO;
    const Trace trace{run, "Grav:RptCompNmDebug"};
    const bool accumulated = GLO.TIP_DAT == "Acumulados";
    const IntegralRule integral = integralRule(run);
    MovementRules rows{.states = RowStates::InKindOfSource, .integral = integral, .stop = StopMessages{}.of(GLO)};
    if (trace && accumulated && GLO.FANTG)
        rows.traceDateTest = [&](const Movement& row, Date from) { traceSeniority(trace, run, row, from); };
    NormalLines lines{run, rows, {}};
    trace("El Informe Grav:RptCompNm - para glo:tip_dat ", GLO.TIP_DAT);
    if (accumulated) trace("Loc:SelecT ", lines.statement());

    report.open(layoutOf(run));
    std::optional<Text> described;
    for (EmployeeLine line; lines.next(line);) {
        if (std::exchange(described, line.employee) != line.employee) describeEmployee(line, run, integral);
        lines.takeBreak(line);
        trace("antes de imprimir el empleado ", line.employee, " glo:cpt_d ", line.conceptCode, " loc:devenga ",
              line.earned, " loc:deduce ", line.deducted);
        report.progress(line.name);
        report.print(line);
    }
    printSummary(run, report);
}

} // namespace
} // namespace plov::distribution

void plov::GRAV::RPTCOMPNM(Context& run) {
    Report report{run, {.key = "grav:RptCompNm", .driver = Driver::PayrollType}};
    report.body([&] { distribution::print(run, report); });
}

PLOV_EXPORT(GRAV, RPTCOMPNM)
