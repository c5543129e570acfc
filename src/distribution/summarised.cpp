// The summarised distribution: within each break, one line for each employee or for each concept.
#include "common/trace.h"
#include "distribution/normal_lines.h"
#include "distribution/procedures.h"

namespace plov::distribution {
namespace {

// One layout serves both kinds of summary: `code` and `name` are the employee's fields or the
// concept's. The rows themselves are hidden detail, and the line that the reader sees is the
// footer of the inner group on `code`, with its totals. The outer group on RPMTO adds the break's
// totals and takes its page break from GLO.SALTO. The benefit is on the page only: the text file
// and the exported table have no field for it.
ReportLayout layoutOf(Context& run, const Source& code, const Source& name) {
    const GlobalFields& GLO = run.GLO;
    return {
        .geometry = "#REPORT,AT(240,1885,8135,8552),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)",
        .header = {.title = "Distribucion de Horas ",
                   .subtitle = "Resumido Normal por " + GLO.POR,
                   .reference = "Ref - Grav:RptResuNm",
                   .notes = selectionNotes(run, {.grouping = GLO.AGRUP_CPT_D})},
        .body = {.columns = {{"", "@s12", code},
                             {"", "@s35", name},
                             {"Horas", "@n-8.2", &Line::hours, Total::Summed},
                             {"Devengados|Valor", "@n-15", &Line::earned, Total::Summed},
                             {"Deduciones|Valor", "@n-15", &Line::deducted, Total::Summed},
                             {benefitHeading(GLO), "@n-15b", &Line::signedBenefit, Total::Summed},
                             {"Neto", "@n-15", &Line::net, Total::Summed},
                             {"C.Costo", "@s20", &Line::costCentre}},
                 .hiddenDetail = true,
                 .groups = {breakGroup(&Line::RPMTO,
                                       {sum(&Line::hours, "@n-10.2"), sum(&Line::earned), sum(&Line::deducted),
                                        sum(&Line::signedBenefit), sum(&Line::net)},
                                       GLO.SALTO),
                            {.on = code,
                             .footer = {inColumn(code), inColumn(name), totals(), inColumn(&Line::costCentre)}}},
                 .pageFooter = {"Gran Total", sum(&Line::hours, "@n-10.2"), sum(&Line::earned, "@n-18"),
                                sum(&Line::deducted, "@n-16"), sum(&Line::signedBenefit, "@n-18b"),
                                sum(&Line::net, "@n-18")}},
        .textFile = {.fields = {&Line::RPMTO, &Line::DESCPMTO, code, name, &Line::hours, &Line::earned, &Line::deducted,
                                &Line::net, TextField{"@s20", &Line::costCentre}.padded()}},
        .exported = {"Reporte Informe Resumido Normal",
                     {{"Clasificacion", "@s255", &Line::RPMTO},
                      {"Descripcion", "@s255", &Line::DESCPMTO},
                      {"EMPLEADO", "@s20", code},
                      {"NOMBRE", "@s60", name},
                      {"HORAS", "@n10.2", &Line::hours},
                      {"DEVENGA", "@n12", &Line::earned},
                      {"DEDUCE", "@n12", &Line::deducted},
                      {"NETO", "@n-13", &Line::net},
                      {"CCO", "@s20", &Line::costCentre}}},
    };
}

/// Only these two sources go by the row's own cost centre.
const Text& costCentreOf(const Context& run) {
    // Gives a reference into the run's current rows, so copy the value before the next row is
    // read.
    if (run.GLO.TIP_DAT == "Novedades") return run.NVN.CCOSTO;
    return run.GLO.TIP_DAT == "Liquidacion" ? run.MLQ.CCOSTO : run.EMP.CCOSTO;
}

void print(Context& run, Report& report) {
    const Trace trace{run, "Grav:DebugRptResuNm"};
    const bool byDocument = BRISO::LEERVSV(run, "JAT:IMPDOCTO", "N") == "S";
    const bool byEmployee = run.GLO.POR == "Empleado";
    // This one member pointer picks both the layout's inner group and the key of the sums, so the
    // two go by the same code.
    const auto code = byEmployee ? &Line::employee : &Line::conceptCode;
    // Of the default messages only `posted` is changed: MLQ then stops with the same message as
    // PTLQ, the one without a table name.
    MovementRules rows{.states = RowStates::InKindOrAnyIfFlexible,
                       .integral = integralRule(run),
                       .stop = StopMessages{.posted = StopMessages::withoutTable}.of(run.GLO)};
    if (const Text table = movementTable(run.GLO.TIP_DAT); table == "PTLQ" || table == "MLQ")
        rows.accepted = [&] { report.progress(" Fin de Prepara Archivos un Momento.........", {}); };
    NormalLines lines{run, rows, {.benefits = LineRules::Benefits::OutsideNet, .groupingSignsNet = true}};
    trace("El Informe Grav:RptRseuNm");
    trace(" Loc:SelecT ", lines.statement());

    report.open(layoutOf(run, code, byEmployee ? &Line::name : &Line::description));
    const Band benefitAlone{inColumn(&Line::signedBenefit)};
    // The rows of a key need not come together: over a range of dates the day can precede the
    // break levels in the order. As the map is sorted, the recorded lines come out by break value
    // and then by code.
    std::map<std::pair<Text, Text>, Line> QASC4; // by break value and code
    for (Line line; lines.next(line);) {
        // This must come before the key is formed: in a summary by employee, the document then
        // replaces the code in the key too. A blank document leaves the employee's code.
        if (byDocument && !isBlank(run.EMP.DOCTO_IDENT)) line.employee = run.EMP.DOCTO_IDENT;
        line.description = cut(line.description, 40);
        line.costCentre = costCentreOf(run);
        run.fetch(run.CCO, line.costCentre); // lends its description to a break on the cost centre
        lines.takeBreak(line);

        // The first row of a key is stored whole, amounts included, so only later rows are added.
        // Rows of 8 and 4 hours under one key leave a single line of 12.
        const auto [summed, isNew] = QASC4.try_emplace({line.RPMTO, line.*code}, line);
        if (!isNew) addAmounts(summed->second, line);
        // Later rows take the cost centre of the key's first row, so the page and the recorded
        // line show the same one.
        line.costCentre = summed->second.costCentre;
        report.progress(line.name);
        if (line.signedBenefit == 0)
            report.printOnly(line);
        else
            report.printOnly(line, benefitAlone);
    }
    // The sums are complete only after the last row, so the lines are recorded here and not in the
    // loop.
    for (const auto& [key, line] : QASC4) report.record(line);
    printSummary(run, report, "@n12b");
}

} // namespace
} // namespace plov::distribution

void plov::GRAV::RPTRESUNM(Context& run) {
    Report report{run,
                  {.key = "grav:RptResuNm",
                   .driver = Driver::PayrollType,
                   .securesCancel = true,
                   .offersCancel = toInt(BRISO::LEERVSV(run, "Grav:WindisHorasTime")) > 0}};
    report.body([&] { distribution::print(run, report); });
}

PLOV_EXPORT(GRAV, RPTRESUNM)
