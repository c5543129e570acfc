// The complete distribution by concept: every row, with the employee's present cost centre.
#include "distribution/normal_lines.h"
#include "distribution/procedures.h"

namespace plov::distribution {
namespace {

ReportLayout layoutOf(Context& run) {
    const GlobalFields& GLO = run.GLO;
    const Band sums{sum(&Line::hours), sum(&Line::earned), sum(&Line::deducted), sum(&Line::signedBenefit).under(6)};
    return {
        .geometry = "#REPORT,AT(396,1958,8583,6521),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)",
        .header = {.title = "Distribucion de Horas por Concepto",
                   .subtitle = "Completo Normal por Concepto",
                   .reference = "Ref - Grav:RptCompNmCpt",
                   .countsPages = true,
                   .notes = selectionNotes(run, {.grouping = GLO.AGRUP_CPT_D})},
        .body = {.columns = {{"Empleado  ", "@s12", &Line::employee},
                             {"Nombre", "@s35", &Line::name},
                             {"Horas", "@n-9.2", &Line::hours},
                             {"Valor", "@n-13", &Line::earned},
                             {"Valor", "@n-13", &Line::deducted},
                             {"", "@n-11b", &Line::benefit},
                             {"", "@s1", &Line::benefitSign},
                             {"C.Costo", "@s20", &Line::costCentre}},
                 .spans = {{"Devengados", 3, 4}, {"Deduciones", 5, 5}, {benefitHeading(GLO), 6, 6}},
                 .groups = {breakGroup(&Line::RPMTO, sums, GLO.SALTO || isByCompany(GLO)),
                            {.on = &Line::conceptCode,
                             .header = {"Concepto :", field("@s4", &Line::conceptCode),
                                        field("@s30", &Line::description)},
                             .footer = Band{"Total Concepto", field("@s30", &Line::description)} + sums}},
                 .pageFooter = isByCompany(GLO) ? Band{} : Band{"Total General "} + sums},
        .textFile = {.fields = {&Line::conceptCode, &Line::description, &Line::employee, &Line::name, &Line::hours,
                                &Line::earned, &Line::deducted}},
        .exported = {"Informe Completo Normal por Concepto",
                     {{"DESCPMTO", "@S20", &Line::DESCPMTO},
                      {"TVLRBENEFICO", "@n18.2", &Line::signedBenefit},
                      {"cpt_d", "@S20", &Line::conceptCode},
                      {"DESCRIPCION", "@s60", &Line::description},
                      {"E_D", "@S20", &Line::employee},
                      {"apenmb", "@S20", &Line::name},
                      {"horas", "@n-9.2", &Line::hours},
                      {"devenga", "@n-11", &Line::earned},
                      {"deduce", "@n-11", &Line::deducted},
                      {"VR_BENEFICIO", "@n18.2", &Line::benefit},
                      {"SUMA", "@s1", &Line::benefitSign},
                      {"CCOSTO", "@s20", &Line::costCentre}}},
    };
}

void print(Context& run, Report& report) {
    NormalLines lines{run,
                      {.states = RowStates::InKindOrAnyIfFlexible,
                       .integral = integralRule(run),
                       .stop = StopMessages{.posted = StopMessages::briefWithClipboard}.of(run.GLO)},
                      {.rounds = LineRules::Rounds::Net}};
    report.open(layoutOf(run));
    for (Line line; lines.next(line);) {
        run.fetch(run.CCO, run.EMP.CCOSTO);
        line.costCentre = run.CCO.CCOSTO;
        lines.takeBreak(line);
        report.progress(line.name);
        report.print(line);
    }
    printSummary(run, report);
}

} // namespace
} // namespace plov::distribution

void plov::GRAV::RPTCOMPNMCPT(Context& run) {
    Report report{run, {.key = "grav:RptCompNmCpt", .driver = Driver::PayrollType}};
    report.body([&] { distribution::print(run, report); });
}

PLOV_EXPORT(GRAV, RPTCOMPNMCPT)
